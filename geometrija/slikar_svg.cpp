/*
 * Turns a walked picture into SVG text by handing each element, in the picture's order, to the
 * svg.h function for its kind, between pocniSvg and zavrsiSvg. Later elements cover earlier ones,
 * so the order must stay. svgScene fits the view to the paper first and then goes the same way.
 */
#include "slikar_svg.h"

#include "crtanje.h"
#include "crtez_scene.h"

namespace {

// A shade of its own wins here and the palette is not asked; the GL painter sets the shade and
// then the code over it.
std::string boja(const Element& e) {
    if (e.nijansa) return bojaSvg(e.rgb);
    float rgb[3] = {0, 0, 0};
    bojaPalete(e.boja, rgb);
    return bojaSvg(rgb);
}

}  // namespace

std::string svgScene(const StanjePogleda& p) {
    // The same fitted view must go to both calls, so that the curves' tolerance and the projection
    // are of one pixel size.
    const StanjePogleda papir = pogledZaPapir(p);
    Okolnosti o;
    o.zaPapir = true;
    return naslikajSvg(naslikaj(crtezScene(), RasporedCrteza{}, papir, o), papir);
}

std::string naslikajSvg(const Slika& slika, const StanjePogleda& p) {
    Svg s = pocniSvg(p);
    for (const Element& e : slika.elementi) {
        switch (e.vrsta) {
            case Element::Vrsta::KRUG:
                svgKrug(s, e.krug.x, e.krug.y, e.krug.r, boja(e), e.debljina);
                break;
            case Element::Vrsta::PRAVA:
                svgPrava(s, e.prava.x, e.prava.y, e.prava.ux, e.prava.uy, boja(e), e.debljina);
                break;
            case Element::Vrsta::LOMLJENE:
                svgLomljene(s, e.deljene != nullptr ? *e.deljene : e.lomljene, boja(e), e.debljina);
                break;
            case Element::Vrsta::TRAG:
                svgLomljena(s, e.temena, boja(e), e.debljina);
                break;
            case Element::Vrsta::DUZ:
                svgDuz(s, e.duz[0], e.duz[1], e.duz[2], e.duz[3], boja(e), e.debljina);
                // The dots come after the line, to lie over its ends.
                if (e.krajevi) {
                    svgTacka(s, e.duz[0], e.duz[1], e.velicina, boja(e));
                    svgTacka(s, e.duz[2], e.duz[3], e.velicina, boja(e));
                }
                break;
            case Element::Vrsta::TACKA:
                svgTacka(s, e.tacka.x, e.tacka.y, e.velicina, boja(e));
                break;
            case Element::Vrsta::PODLOGA:
                svgPodloga(s, e.okvir.x0, e.okvir.y0, e.okvir.x1, e.okvir.y1, BOJA_PAPIRA_SVG);
                break;
            case Element::Vrsta::TEKST:
                svgTekst(s, e.x, e.y, e.tekst, e.visina, bojaSvg(e.rgb));
                break;
            case Element::Vrsta::BOJA:
                // Nothing to write: each SVG element carries its own colour, with no current
                // colour to set.
                break;
            case Element::Vrsta::RASTER:
                svgRaster(s, *e.raster);
                break;
        }
    }
    return zavrsiSvg(s);
}
