// One walk, two painters: a figure with every kind of object (circles in a palette colour and in
// a shade of their own with a name, a line, an arc and a curve of an image, a stroke, a segment,
// a trace, a named point, two handles, the selected one ringed, and the numbers on their panel)
// walked once, drawn by the GL painter in a real context and written by the SVG painter: both
// draw the same kinds in the same colours in the same order.

#include "crtanje.h"
#include "crte.h"
#include "istrazivaci.h"
#include "prozor_istrazivaca.h"
#include "slikar_gl.h"
#include "slikar_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a painter drew, as a run of one kind in one colour: consecutive strokes of a circle's
// arcs, or glyphs of a word, are one run.
using Potez = std::pair<std::string, std::string>;

// A GL colour as the window's buffer holds it (the rounding in single precision: 0.9 is 230).
std::string heks(float r, float g, float b) {
    char t[8];
    const auto k = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    std::snprintf(t, sizeof t, "#%02x%02x%02x", k(r), k(g), k(b));
    return t;
}

void dodaj(std::vector<Potez>& p, const std::string& vrsta, const std::string& boja) {
    if (p.empty() || p.back() != Potez{vrsta, boja}) p.emplace_back(vrsta, boja);
}

std::vector<Potez> izGL(const std::vector<Primitiv>& primitivi) {
    std::vector<Potez> p;
    for (const Primitiv& pr : primitivi) {
        const Teme& v = pr.temena[0];
        const std::string boja = heks(v.r, v.g, v.b);
        switch (pr.vrsta) {
            case Primitiv::LINIJA:
                dodaj(p, "linija", boja);
                break;
            case Primitiv::TACKA:
                dodaj(p, "tacka", boja);
                break;
            case Primitiv::BITMAPA:
                dodaj(p, "tekst", boja);
                break;
            case Primitiv::POLIGON:  // the numbers' panel, or a wide line's band
                if (boja == heks(BOJA_POZADINE[0], BOJA_POZADINE[1], BOJA_POZADINE[2]))
                    dodaj(p, "podloga", "");
                else
                    dodaj(p, "linija", boja);
                break;
        }
    }
    return p;
}

// The value of an attribute of the tag that starts at i.
std::string atribut(const std::string& svg, std::size_t i, const std::string& ime) {
    const std::size_t kraj = svg.find('>', i);
    const std::size_t a = svg.find(" " + ime + "=\"", i);
    if (a == std::string::npos || a > kraj) return "";
    const std::size_t od = a + ime.size() + 3;
    return svg.substr(od, svg.find('"', od) - od);
}

std::vector<Potez> izSvg(const std::string& svg) {
    std::vector<Potez> p;
    for (std::size_t i = svg.find('<'); i != std::string::npos; i = svg.find('<', i + 1)) {
        const std::string tag = svg.substr(i + 1, svg.find_first_of(" >", i) - i - 1);
        if (tag == "circle" || tag == "path" || tag == "line" || tag == "polyline") {
            dodaj(p, "linija", atribut(svg, i, "stroke"));
        } else if (tag == "rect") {
            // The numbers' panel: the window's background there, the paper's here.
            const std::string boja = atribut(svg, i, "fill");
            if (boja == BOJA_PAPIRA_SVG)
                dodaj(p, "podloga", "");
            else
                dodaj(p, "tacka", boja);
        } else if (tag == "text") {
            dodaj(p, "tekst", atribut(svg, i, "fill"));
        }
    }
    return p;
}

class Slikari : public ProzorIstrazivaca {};

TEST_F(Slikari, GlISvgCrtajuIsteStvariIstimRedom) {
    pokreni(istrazivacTacke(Tacka(3, 3)));  // the viewer's window and its start view
    Crtez c;
    c.krugovi.push_back({{0, 0, 4}, PLAVA});
    KrugCrteza senka{{2, -1, 1.5}, BEZ_BOJE, "K1"};
    senka.nijansa[0] = 0.2f;
    senka.nijansa[1] = 0.55f;
    senka.nijansa[2] = 0.1f;
    c.krugovi.push_back(senka);
    c.krugovi.push_back({{-1, 1, 2}, CRVENA, "K'"});
    c.prave.push_back({{0, 2, 1, 0}, CRVENA});
    c.lukovi.push_back({{{1, 1, 3}, 0, 2}, CRVENA});
    c.krive.push_back({[](double t, TacnaTacka& x) {
                           x = {t, t * t / 4};
                           return true;
                       },
                       -3, 3, 0.5, BOJA_PREDMETA});
    c.potezi.push_back({{Tacka(-4, -3), Tacka(-3, -2), Tacka(-2, -3)}, BOJA_PREDMETA});
    c.duzi.push_back({-4, 3, -2, 4, CRNA});
    c.tragovi.push_back({{Tacka(3, -3), Tacka(4, -2)}, CRVENA});
    c.tacke.push_back({Tacka(1, -3), CRNA, "Z"});
    c.rucke.push_back({Tacka(-2, 0), "A", true});
    c.rucke.push_back({Tacka(3, 2), "B", false});
    c.opis = "brojevi figure";
    const StanjePogleda p = procitajPogled();
    Okolnosti o;
    const RasporedCrteza r = rasporedi(c, p, o);
    const Slika s = naslikaj(c, r, p, o);

    // Every kind of element is in the walk.
    std::set<Element::Vrsta> vrste;
    for (const Element& e : s.elementi) vrste.insert(e.vrsta);
    EXPECT_EQ(9u, vrste.size());

    const std::vector<Potez> gl = izGL(snimiJednom([&] { naslikajGL(s); }));
    const std::vector<Potez> svg = izSvg(naslikajSvg(s, p));
    std::string a, b;
    for (const Potez& t : gl) a += t.first + " " + t.second + "\n";
    for (const Potez& t : svg) b += t.first + " " + t.second + "\n";
    EXPECT_EQ(a, b);
    // The selected handle's ring, black, just before the handles; the names over them. The
    // handles' magenta darkened to 3:1 against the background, their names to 4.5:1.
    const Potez prsten{"tacka", "#000000"}, rucke{"tacka", "#d900d9"};
    std::size_t k = 0;
    while (k + 1 < svg.size() && !(svg[k] == prsten && svg[k + 1] == rucke)) ++k;
    ASSERT_LT(k + 1, svg.size()) << b;
    EXPECT_EQ((Potez{"tekst", "#b300b3"}), svg[k + 2]) << b;
    EXPECT_EQ((Potez{"podloga", ""}), svg[k - 2]) << b;
}

// In a program's figure each colour stands out from the background: what is drawn 3:1 at least
// (the construction's orange darkened), the words 4.5:1 (a red name darkened); a case program's
// scene keeps the design's colours.
TEST_F(Slikari, BojeFigureSeIsticuNaPozadini) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    Crtez c;
    c.prave.push_back({{0, 2, 1, 0}, 4});
    c.tacke.push_back({Tacka(1, -3), CRVENA, "Z'"});
    const StanjePogleda p = procitajPogled();
    Okolnosti o;
    int tekstova = 0;
    for (const bool scena : {false, true}) {
        c.redomListi = scena;
        const Slika s = naslikaj(c, rasporedi(c, p, o), p, o);
        for (const Element& e : s.elementi) {
            if (e.vrsta == Element::Vrsta::PODLOGA || e.vrsta == Element::Vrsta::BOJA) continue;
            float rgb[3] = {e.rgb[0], e.rgb[1], e.rgb[2]};
            if (!e.nijansa && e.vrsta != Element::Vrsta::TEKST) {
                ASSERT_TRUE(bojaPalete(e.boja, rgb));
            }
            if (scena) {
                if (e.vrsta == Element::Vrsta::PRAVA) {
                    EXPECT_EQ(4, e.boja) << "the scene's orange";
                }
                continue;
            }
            const bool tekst = e.vrsta == Element::Vrsta::TEKST;
            if (tekst) ++tekstova;
            EXPECT_GE(kontrastSPozadinom(rgb), tekst ? KONTRAST_TEKSTA : KONTRAST_CRTEZA)
                << static_cast<int>(e.vrsta) << ": " << rgb[0] << " " << rgb[1] << " " << rgb[2];
        }
    }
    EXPECT_EQ(1, tekstova);  // Z' beside its point
    // The darker red keeps its hue.
    float crvena[3] = {1, 0, 0};
    potamniDo(crvena, KONTRAST_TEKSTA);
    EXPECT_EQ(0.0f, crvena[1]);
    EXPECT_EQ(0.0f, crvena[2]);
    EXPECT_GE(kontrastSPozadinom(crvena), KONTRAST_TEKSTA);
    EXPECT_LT(kontrastSPozadinom(crvena), 5);
}

}  // namespace

namespace {

// In a program's figure the walk gives each role its line: the circle of inversion and the
// construction's circle cut into dashes on them, the image twice as wide as the object, in the
// view's pixels (the painters then draw them alike); a case program's scene keeps its plain lines,
// but on paper.
TEST_F(Slikari, UlogeDobijajuSvojeCrte) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    Crtez c;
    c.krugovi.push_back({{0, 0, 5}, PLAVA});
    c.krugovi.push_back({{2, 1, 1}, NARANDZASTA});
    c.krugovi.push_back({{8, 8, 3}, BOJA_PREDMETA});
    c.krugovi.push_back({{1.68, 1.68, 0.63}, CRVENA});
    const StanjePogleda p = procitajPogled();
    Okolnosti o;
    o.gustina = 2;
    // A case program's scene on paper takes the roles' lines too.
    for (const auto& [scena, papir] : {std::pair{false, false}, {true, false}, {true, true}}) {
        c.redomListi = scena;
        o.zaPapir = papir;
        const Slika s = naslikaj(c, rasporedi(c, p, o), p, o);
        ASSERT_EQ(4u, s.elementi.size());
        const bool uloge = !scena || papir;
        for (std::size_t i = 0; i < 4; ++i) {
            const Element& e = s.elementi[i];
            const TacanKrug& k = c.krugovi[i].k;
            const bool isprekidan = uloge && i < 2;
            EXPECT_EQ(isprekidan ? Element::Vrsta::LOMLJENE : Element::Vrsta::KRUG, e.vrsta) << i;
            EXPECT_EQ(uloge ? crtaUloge(c.krugovi[i].boja).debljina * 2 : 1, e.debljina) << i;
            if (!isprekidan) continue;
            const Crta crta = crtaUloge(c.krugovi[i].boja);
            const double period = (crta.puno + crta.prazno) * 2 * s.piksel;
            EXPECT_EQ(std::size_t(std::lround(2 * M_PI * k.r / period)), e.lomljene.size()) << i;
            for (const auto& l : e.lomljene)
                for (const TacnaTacka& t : l)
                    EXPECT_NEAR(k.r, std::hypot(t.x - k.x, t.y - k.y), 1e-9) << i;
        }
    }
}

}  // namespace
