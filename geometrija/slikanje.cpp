/*
 * Walks a figure once and lays it out as a flat list of elements in painting order, so that a
 * later element covers an earlier one. naslikaj first fixes the region, the chord tolerance and
 * the pixel's size in the Slika, because the sampling in objekti and the dash cutting in uCrti
 * read them from there. It then appends the raster, the objects, the numbers on their panel, the
 * handles and the names, and corrects the colours last. Samples of the two layers are kept inside
 * the layers and shared with the elements. naslikaj does not call crtezZaPogled, so a figure with
 * zaPogled has to go through it beforehand.
 */
#include "slikanje.h"

#include "crtanje.h"
#include "crte.h"

#include <algorithm>

namespace {

constexpr double VELICINA_TACKE = 4;  // the design's point, in pixels

Element sa(Element::Vrsta v, Boja boja) {
    Element e{v};
    e.boja = boja;
    return e;
}

// A circle's colour: its code, or its own shade.
void bojaKruga(const KrugCrteza& k, Element& e) {
    e.boja = k.boja;
    // With a palette code nijansa stays false and the code alone gives the colour; BEZ_BOJE beside
    // a shade keeps a code from replacing it.
    if (k.boja != BEZ_BOJE) return;
    e.nijansa = true;
    std::copy(k.nijansa, k.nijansa + 3, e.rgb);
}

// The strokes drawn by hand, as they are, and their images where the view shows them, sampled
// once for a view and kept with them.
const SlojPoteza::Uzorci& uzorciSloja(const SlojPoteza& sloj, const Slika& s) {
    // The samples are filled in although the layer is const. The key is the region and the
    // tolerance only, so a second call for the same view returns the kept lists, and a pan or a
    // zoom samples anew.
    SlojPoteza::Uzorci& u = sloj.uzorci;
    const Oblast& o = s.oblast;
    if (u.za.isto(o, s.odstupanje)) return u;
    // New lists are made rather than the old ones emptied, because elements of an earlier Slika
    // may still share those.
    auto potezi = std::make_shared<Lomljene>();
    for (const TragCrteza& t : sloj.potezi) {
        std::vector<TacnaTacka> v;
        v.reserve(t.temena.size());
        for (const Tacka& x : t.temena) v.push_back({x.x, x.y});
        potezi->push_back(std::move(v));
    }
    auto slike = std::make_shared<Lomljene>();
    for (const LukCrteza& a : sloj.lukovi)
        for (auto& deo : luciLuka(a.l.k.x, a.l.k.y, a.l.k.r, a.l.od, a.l.raspon, o, s.odstupanje))
            slike->push_back(std::move(deo));
    for (const KrivaCrteza& k : sloj.krive)
        for (auto& deo : uzorciKrive(k.tacka, k.od, k.dokle, k.korak, o, s.odstupanje))
            slike->push_back(std::move(deo));
    // The key and both lists go in together once all the sampling is done, so an exception on the
    // way leaves the earlier samples matched with their earlier key.
    u = {{true, o, s.odstupanje}, std::move(potezi), std::move(slike)};
    return u;
}

// The curves a view made, sampled once for a view and kept with them.
const SlojPogleda::Uzorci& uzorciPogleda(const SlojPogleda& sloj, const Slika& s) {
    SlojPogleda::Uzorci& u = sloj.uzorci;
    const Oblast& o = s.oblast;
    if (u.za.isto(o, s.odstupanje)) return u;
    // One list for each curve, in the order of sloj.krive, even where the view shows nothing of
    // it: objekti finds a curve's samples by the curve's own index.
    std::vector<std::shared_ptr<const Lomljene>> krive;
    krive.reserve(sloj.krive.size());
    for (const KrivaCrteza& k : sloj.krive)
        krive.push_back(std::make_shared<const Lomljene>(
            uzorciKrive(k.tacka, k.od, k.dokle, k.korak, o, s.odstupanje)));
    u = {{true, o, s.odstupanje}, std::move(krive)};
    return u;
}

// The objects in the figure's order: in a program's figure, the images after (over) the rest,
// the strokes with the objects; in a scene, its lists as they are.
void objekti(const Crtez& c, const Slika& s, double gustina, std::vector<Element>& l) {
    const SlojPoteza::Uzorci* sloj = c.sloj != nullptr ? &uzorciSloja(*c.sloj, s) : nullptr;
    // A program's figure is walked twice, first for the colours that are not images, then for
    // those that are. With redomListi there is one pass, and uOvom lets every colour through.
    const bool dvaPuta = !c.redomListi;
    for (const bool slike : {false, true}) {
        if (slike && !dvaPuta) break;
        const auto uOvom = [&](Boja b) { return !dvaPuta || jeSlika(b) == slike; };
        for (const KrugCrteza& k : c.krugovi) {
            if (!uOvom(k.boja)) continue;
            Element e{Element::Vrsta::KRUG};
            bojaKruga(k, e);
            e.krug = k.k;
            l.push_back(e);
        }
        for (const PravaCrteza& p : c.prave) {
            if (!uOvom(p.boja)) continue;
            Element e = sa(Element::Vrsta::PRAVA, p.boja);
            e.prava = p.p;
            l.push_back(e);
        }
        if (sloj != nullptr && !sloj->potezi->empty() && !slike) {
            Element e = sa(Element::Vrsta::LOMLJENE, BOJA_PREDMETA);
            e.deljene = sloj->potezi;
            l.push_back(e);
        }
        if (sloj != nullptr && !sloj->slike->empty() && slike) {
            Element e = sa(Element::Vrsta::LOMLJENE, CRVENA);
            e.deljene = sloj->slike;
            l.push_back(e);
        }
        if (!slike)
            for (const TragCrteza& t : c.potezi) {
                Element e = sa(Element::Vrsta::TRAG, t.boja);
                e.temena = t.temena;
                l.push_back(e);
            }
        // Arcs one after another in one colour (a stroke's image, an edge's after the next) are
        // one element, as one stroke of the pen.
        bool luk = false;
        // luk says that the last element in l came from this loop and that no arc was skipped
        // since. Without it l.back() could be an empty list's, or a stroke of the same colour that
        // the arc would wrongly join. Arcs coloured red, red, blue, red in one pass make three
        // elements.
        for (const LukCrteza& a : c.lukovi) {
            if (!uOvom(a.boja)) {
                luk = false;
                continue;
            }
            Lomljene delovi =
                luciLuka(a.l.k.x, a.l.k.y, a.l.k.r, a.l.od, a.l.raspon, s.oblast, s.odstupanje);
            if (luk && l.back().boja == a.boja) {
                for (auto& d : delovi) l.back().lomljene.push_back(std::move(d));
                continue;
            }
            Element e = sa(Element::Vrsta::LOMLJENE, a.boja);
            e.lomljene = std::move(delovi);
            l.push_back(std::move(e));
            luk = true;
        }
        // The element holds a pointer to the kept samples, not a copy; c.krive further down has no
        // such store and is sampled at each walk.
        if (c.slojPogleda != nullptr) {
            const SlojPogleda::Uzorci& u = uzorciPogleda(*c.slojPogleda, s);
            for (std::size_t i = 0; i < c.slojPogleda->krive.size(); ++i) {
                const Boja boja = c.slojPogleda->krive[i].boja;
                if (!uOvom(boja)) continue;
                Element e = sa(Element::Vrsta::LOMLJENE, boja);
                e.deljene = u.krive[i];
                l.push_back(e);
            }
        }
        for (const KrivaCrteza& k : c.krive) {
            if (!uOvom(k.boja)) continue;
            Element e = sa(Element::Vrsta::LOMLJENE, k.boja);
            e.lomljene = uzorciKrive(k.tacka, k.od, k.dokle, k.korak, s.oblast, s.odstupanje);
            l.push_back(e);
        }
    }
    // An empty list stands in for a missing layer, so one loop serves both sources, the layer's
    // segments before the figure's own. Segments, trails and points come after both passes and so
    // lie over lines and images alike.
    const std::vector<DuzCrteza> nijedna;
    for (const std::vector<DuzCrteza>* duzi :
         {c.slojPogleda != nullptr ? &c.slojPogleda->duzi : &nijedna, &c.duzi})
        for (const DuzCrteza& d : *duzi) {
            Element e = sa(Element::Vrsta::DUZ, d.boja);
            e.duz[0] = d.ax;
            e.duz[1] = d.ay;
            e.duz[2] = d.bx;
            e.duz[3] = d.by;
            e.krajevi = c.redomListi;
            e.velicina = VELICINA_TACKE * gustina;
            l.push_back(e);
        }
    for (const TragCrteza& t : c.tragovi) {
        Element e = sa(Element::Vrsta::TRAG, t.boja);
        e.temena = t.temena;
        l.push_back(e);
    }
    const std::vector<TackaCrteza> nijedne;
    for (const std::vector<TackaCrteza>* tacke :
         {c.sloj != nullptr ? &c.sloj->tacke : &nijedne, &c.tacke})
        for (const TackaCrteza& t : *tacke) {
            if (!konacna(t.t)) continue;
            Element e = sa(Element::Vrsta::TACKA, t.boja);
            e.tacka = t.t;
            e.velicina = VELICINA_TACKE * gustina;
            l.push_back(e);
        }
}

// In a program's figure each role's line: its width, and a broken one cut into its dashes.
void uCrti(Element& e, const Slika& s, double gustina) {
    using V = Element::Vrsta;
    // Only lines have a width and dashes; other kinds leave here unchanged.
    if (e.vrsta != V::KRUG && e.vrsta != V::PRAVA && e.vrsta != V::LOMLJENE && e.vrsta != V::TRAG &&
        e.vrsta != V::DUZ)
        return;
    const Crta c = crtaUloge(e.boja);
    e.debljina = c.debljina * gustina;
    // A role without dashes keeps its shape and takes only the width set above. Without a pixel
    // size the dashes' lengths cannot be turned into units of the plane, so the line stays solid
    // too.
    if (!(c.puno > 0) || !(s.piksel > 0)) return;
    // Dash lengths go from screen pixels to the plane: a dash of 6 and a gap of 4, at gustina 2
    // and a pixel of 0.5 units, give puno 6 and period 10.
    const double puno = c.puno * gustina * s.piksel;
    const double period = (c.puno + c.prazno) * gustina * s.piksel;
    // Dashes are cut for what the view shows, not for the wider s.oblast in which solid curves are
    // sampled.
    const Oblast& v = s.vidljivo;
    switch (e.vrsta) {
        case V::KRUG:
            e.lomljene = crticeKruga(e.krug.x, e.krug.y, e.krug.r, puno, period, v, s.odstupanje);
            break;
        case V::PRAVA:
            e.lomljene = crticePrave(e.prava.x, e.prava.y, e.prava.ux, e.prava.uy, puno, period, v);
            break;
        case V::DUZ:
            e.lomljene = crticeDuzi(e.duz[0], e.duz[1], e.duz[2], e.duz[3], puno, period, v);
            break;
        case V::TRAG: {
            Lomljene l(1);
            for (const Tacka& t : e.temena) l[0].push_back({t.x, t.y});
            e.lomljene = crticeLomljenih(l, puno, period, v);
            e.temena.clear();
            break;
        }
        default:
            // The shared samples are only read: the dashes go into the element's own lomljene, and
            // the kept list stays solid for the next walk. deljene is then dropped, so that the
            // element has one set of lines.
            e.lomljene =
                crticeLomljenih(e.deljene != nullptr ? *e.deljene : e.lomljene, puno, period, v);
            e.deljene = nullptr;
    }
    // The kind changes only here, after the switch has used it; from now on the painters see ready
    // pieces, whatever the line was.
    e.vrsta = V::LOMLJENE;
}

// In a program's figure every colour stands out from the background, 3:1 what is drawn, 4.5:1 the
// words: a paler one darkened, its hue kept (a case program's scene keeps the design's colours).
void uKontrastu(Element& e) {
    if (e.vrsta == Element::Vrsta::PODLOGA) return;
    // BOJA counts as words because it sets the colour for the name after it, and so must reach the
    // same threshold.
    const bool reci = e.vrsta == Element::Vrsta::TEKST || e.vrsta == Element::Vrsta::BOJA;
    float rgb[3] = {e.rgb[0], e.rgb[1], e.rgb[2]};
    // A shade and a text already carry their colour in rgb; the others look theirs up, and a code
    // with no palette entry leaves the element as it is.
    if (!e.nijansa && e.vrsta != Element::Vrsta::TEKST && !bojaPalete(e.boja, rgb)) return;
    const double prag = reci ? KONTRAST_TEKSTA : KONTRAST_CRTEZA;
    if (kontrastSPozadinom(rgb) >= prag) return;
    potamniDo(rgb, prag);
    // The darkened colour becomes the element's own shade, and the code is cleared, since a
    // painter takes the code after the shade and would bring the pale colour back.
    std::copy(rgb, rgb + 3, e.rgb);
    e.nijansa = true;
    e.boja = BEZ_BOJE;
}

Element natpis(const Natpis& n) {
    const bool brojevi = n.uloga == Natpis::Uloga::BROJEVI;
    Element e = sa(Element::Vrsta::TEKST, n.kod);
    e.uloga = brojevi ? Element::Uloga::BROJEVI : Element::Uloga::IME;
    e.x = n.x;
    e.y = n.y;
    e.visina = n.visina;
    e.tekst = n.tekst;
    e.pismo = brojevi ? Pismo::MALO : Pismo::VELIKO;
    std::copy(n.boja, n.boja + 3, e.rgb);
    return e;
}

// The name of the indeks-th object of that kind, where it was placed.
void ime(const RasporedCrteza& r, Natpis::Uloga uloga, std::size_t indeks,
         std::vector<Element>& l) {
    // An empty name, or one whose point is out of view, was never placed; then nothing matches and
    // nothing is added.
    for (const Natpis& n : r.natpisi)
        if (n.uloga == uloga && n.indeks == indeks) l.push_back(natpis(n));
}

}  // namespace

namespace {

// The box of the view's corners on the plane, unless none lies on it.
bool uglovi(const StanjePogleda& p, Oblast& o) {
    bool ima = false;
    const double x0 = p.viewport[0], y0 = p.viewport[1];
    const double x1 = x0 + p.viewport[2], y1 = y0 + p.viewport[3];
    Tacka ugao;
    for (const PolozajUProzoru k : {PolozajUProzoru{x0, y0}, PolozajUProzoru{x1, y0},
                                    PolozajUProzoru{x0, y1}, PolozajUProzoru{x1, y1}}) {
        // A corner whose ray misses the plane is left out, and the box comes from the others. The
        // first hit starts the box by itself, so what o held before does not widen it; with no hit
        // o is untouched.
        if (!tackaRavniPodKursorom(p, k, ugao)) continue;
        const Oblast u{ugao.x, ugao.y, ugao.x, ugao.y};
        o = ima ? unija(o, u) : u;
        ima = true;
    }
    return ima;
}

constexpr Oblast OKOLINA{-OKOLINA_CENTRA, -OKOLINA_CENTRA, OKOLINA_CENTRA, OKOLINA_CENTRA};

}  // namespace

Oblast oblastCrtanja(const StanjePogleda& p) {
    Oblast o{};
    // A view showing 30..80 by 0..40 gives -50..80 by -50..50.
    return uglovi(p, o) ? unija(OKOLINA, o) : OKOLINA;
}

Oblast oblastPogleda(const StanjePogleda& p) {
    Oblast o{};
    return uglovi(p, o) ? o : OKOLINA;
}

double odstupanjeCrtanja(const StanjePogleda& p) {
    const double piksel = velicinaPiksela(p);
    // A pixel of 0.02 units allows a chord to stray 0.002.
    return piksel > 0 ? DEO_PIKSELA * piksel : ODSTUPANJE_KRIVE;
}

const Crtez& crtezZaPogled(const Crtez& c, const StanjePogleda& p, Crtez& dopunjen) {
    if (!c.zaPogled) return c;
    dopunjen = c;
    // The copy loses its zaPogled, so passing the result in again returns it as it is instead of
    // adding the same things twice. The call below therefore goes through c. The reference
    // returned is to c or to dopunjen, and lives only as long as that does.
    dopunjen.zaPogled = nullptr;
    c.zaPogled(oblastPogleda(p), velicinaPiksela(p), dopunjen);
    return dopunjen;
}

Slika naslikaj(const Crtez& c, const RasporedCrteza& r, const StanjePogleda& p,
               const Okolnosti& o) {
    Slika s;
    s.oblast = oblastCrtanja(p);
    s.odstupanje = odstupanjeCrtanja(p);
    s.vidljivo = oblastPogleda(p);
    s.piksel = velicinaPiksela(p);
    std::vector<Element>& l = s.elementi;
    if (c.slika != nullptr) {
        Element e{Element::Vrsta::RASTER};
        e.x = p.viewport[0];
        e.y = p.viewport[1];
        e.raster = std::make_shared<Raster>(izvrniSliku(*c.slika, p, {0, 0, 0, 0}));
        l.push_back(std::move(e));
    }
    objekti(c, s, o.gustina, l);
    // Done while the list holds no words or handles yet. On paper a scene with redomListi gets the
    // roles' lines as well, though its colours stay as they are at the end.
    if (!c.redomListi || o.zaPapir)
        for (Element& e : l) uCrti(e, s, o.gustina);
    // The numbers on their panel, under the handles.
    if (r.brojevi.x1 > r.brojevi.x0) {
        // A layout without numbers leaves the rectangle at zeros, which fails the test above, and
        // no panel is drawn.
        Element e{Element::Vrsta::PODLOGA, Element::Uloga::BROJEVI};
        e.nijansa = true;
        std::copy(BOJA_POZADINE, BOJA_POZADINE + 3, e.rgb);
        e.okvir = r.brojevi;
        l.push_back(e);
    }
    for (const Natpis& n : r.natpisi)
        if (n.uloga == Natpis::Uloga::BROJEVI) l.push_back(natpis(n));
    // The handles over everything, the selected one ringed in black.
    for (const RuckaCrteza& h : c.rucke) {
        // The ring is a larger black square put in before the handle, which covers its middle:
        // with sizes 14 and 8 at gustina 1, a border of 3 pixels shows on each side.
        if (h.izabrana) {
            Element e = sa(Element::Vrsta::TACKA, CRNA);
            e.uloga = Element::Uloga::RUCKA;
            e.tacka = h.t;
            e.velicina = VELICINA_OZNAKE * o.gustina;
            l.push_back(e);
        }
        Element e = sa(Element::Vrsta::TACKA, BEZ_BOJE);
        e.uloga = Element::Uloga::RUCKA;
        e.nijansa = true;
        std::copy(o.bojaRucke, o.bojaRucke + 3, e.rgb);
        e.tacka = h.t;
        e.velicina = VELICINA_RUCKE * o.gustina;
        l.push_back(e);
    }
    // The names, each after the colour it takes: a handle's its colour, a circle's its own.
    for (std::size_t i = 0; i < c.rucke.size(); ++i) {
        Element b = sa(Element::Vrsta::BOJA, BEZ_BOJE);
        b.uloga = Element::Uloga::IME;
        b.nijansa = true;
        std::copy(o.bojaRucke, o.bojaRucke + 3, b.rgb);
        l.push_back(b);
        ime(r, Natpis::Uloga::IME_RUCKE, i, l);
    }
    for (std::size_t i = 0; i < c.tacke.size(); ++i) ime(r, Natpis::Uloga::IME_TACKE, i, l);
    for (std::size_t i = 0; i < c.krugovi.size(); ++i) {
        // Unnamed circles are skipped but still counted, because i must be the index under which
        // rasporedi stored the name.
        if (c.krugovi[i].ime.empty()) continue;
        Element b{Element::Vrsta::BOJA, Element::Uloga::IME};
        bojaKruga(c.krugovi[i], b);
        l.push_back(b);
        ime(r, Natpis::Uloga::IME_KRUGA, i, l);
    }
    // This comes last so that the numbers, the handles and the names are corrected too, not just
    // the objects.
    if (!c.redomListi)
        for (Element& e : l) uKontrastu(e);
    return s;
}
