/*
 * Writes the drawing as SVG text, piece by piece onto s.telo: pocniSvg opens the root element, the
 * svg functions append to it and zavrsiSvg returns it closed. Figures given in the plane go
 * through the view's matrices to pixels with y down, and what the view doesn't show is left out or
 * cut at its edge; texts, panels and rasters are in window pixels already. The matrix is worked
 * out anew from s.pogled in each call, so the functions share nothing but the Svg.
 */
#include "svg.h"

#include "crtanje.h"
#include "jezik.h"

#include "krive.h"
#include "png.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <utility>

namespace {

// The projection and modelview together, and the viewport: the plane's point (x, y) to window
// pixels, y down. On the plane the map is affine (the view never tilts), so a circle stays a
// circle; its scale is that of x.
struct Preslikavanje {
    // Column by column, as GL keeps it: m[column * 4 + row].
    double m[16];
    double x0, y0, w, h;
};

Preslikavanje preslikavanje(const StanjePogleda& p) {
    Preslikavanje s{};
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 4; ++r) {
            double z = 0;
            // Projection times modelview, in that order: the modelview acts on the point first.
            for (int j = 0; j < 4; ++j) z += p.projekcija[j * 4 + r] * p.modelview[k * 4 + j];
            s.m[k * 4 + r] = z;
        }
    s.x0 = p.viewport[0];
    s.y0 = p.viewport[1];
    s.w = p.viewport[2];
    s.h = p.viewport[3];
    return s;
}

// False where GL shows nothing: behind the eye, or nearer or farther than the clipping planes.
bool uSliku(const Preslikavanje& s, double x, double y, double& sx, double& sy) {
    const double* m = s.m;
    // The plane's points have z = 0, so the third column, m[8] to m[11], is never needed.
    const double cw = m[3] * x + m[7] * y + m[15];
    if (!(cw > 0)) return false;
    const double nz = (m[2] * x + m[6] * y + m[14]) / cw;
    // Written so that a NaN fails too, as in the test of cw above.
    if (!(nz >= -1 && nz <= 1)) return false;
    const double nx = (m[0] * x + m[4] * y + m[12]) / cw;
    const double ny = (m[1] * x + m[5] * y + m[13]) / cw;
    sx = s.w * (nx + 1) / 2;
    // GL's y runs up from -1 to 1 and SVG's runs down from the top: in a view 600 high, ny = 0.5
    // gives 600 - 600 * 1.5 / 2 = 150.
    sy = s.h - s.h * (ny + 1) / 2;
    return std::isfinite(sx) && std::isfinite(sy);
}

// Pixels to a unit of the plane at (x, y).
double razmera(const Preslikavanje& s, double x, double y) {
    // The length in pixels of the image of a unit step along x. It divides by cw, so uSliku must
    // have accepted the point first.
    const double* m = s.m;
    const double cw = m[3] * x + m[7] * y + m[15];
    return std::hypot(s.w / 2 * m[0] / cw, s.h / 2 * m[1] / cw);
}

std::string broj(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%.10g", v);
    return t;
}

// Enough for text between tags, but not inside an attribute, since quotes pass as they are. Going
// byte by byte does no harm to UTF-8, whose longer characters hold no byte equal to these three.
std::string tekstZaXml(const std::string& t) {
    std::string r;
    for (const char z : t) {
        if (z == '&')
            r += "&amp;";
        else if (z == '<')
            r += "&lt;";
        else if (z == '>')
            r += "&gt;";
        else
            r += z;
    }
    return r;
}

}  // namespace

StanjePogleda pogledZaPapir(const StanjePogleda& p) {
    StanjePogleda r = p;
    const double w = std::max(1, p.viewport[2]), h = std::max(1, p.viewport[3]);
    // The smaller of the two ratios, so that the whole view fits the paper with its proportions
    // kept. Only the viewport changes: the matrices stay, and the same part of the plane is shown.
    const double k = std::min(PAPIR_SIRINA / w, PAPIR_VISINA / h);
    r.viewport[0] = r.viewport[1] = 0;
    // At least one pixel, so that a very narrow window doesn't round to an empty page.
    r.viewport[2] = std::max(1, static_cast<int>(std::lround(w * k)));
    r.viewport[3] = std::max(1, static_cast<int>(std::lround(h * k)));
    return r;
}

Svg pocniSvg(const StanjePogleda& p) {
    Svg s{p, ""};
    const std::string w = std::to_string(p.viewport[2]), h = std::to_string(p.viewport[3]);
    const auto mm = [](int piksela) {
        char t[40];
        std::snprintf(t, sizeof t, "%.2fmm", piksela * MM_PO_PIKSELU);
        return std::string(t);
    };
    // The size is in millimetres but the viewBox in pixels, so one unit inside the drawing is one
    // pixel of the view, and widths and positions are written without conversion.
    s.telo =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"" +
        mm(p.viewport[2]) + "\" height=\"" + mm(p.viewport[3]) + "\" viewBox=\"0 0 " + w + " " + h +
        "\" font-family=\"Helvetica, Arial, sans-serif\"" +
        // The language of its words where it is not the sources' own (which stays as it was).
        (jezik() == IZVORNI_JEZIK ? std::string() : " xml:lang=\"" + jezik() + "\"") + ">\n";
    return s;
}

std::string zavrsiSvg(const Svg& s) { return s.telo + "</svg>\n"; }

std::string bojaSvg(const float rgb[3]) {
    // Exactly #, six digits and the closing zero; the clamp below keeps each part to two digits.
    char t[8];
    const auto k = [](float v) {
        // Clamped before scaling: 1.2 gives ff, 0.5 gives 127.5, rounded to 80, and a NaN becomes
        // 00, since fmax takes the other number.
        return static_cast<int>(std::lround(std::fmin(1, std::fmax(0, v)) * 255));
    };
    std::snprintf(t, sizeof t, "#%02x%02x%02x", k(rgb[0]), k(rgb[1]), k(rgb[2]));
    return t;
}

void svgKrug(Svg& s, double cx, double cy, double r, const std::string& boja, double debljina) {
    const Preslikavanje p = preslikavanje(s.pogled);
    double x, y;
    if (!uSliku(p, cx, cy, x, y)) return;
    const double rp = std::fabs(r) * razmera(p, cx, cy);
    // Starts with the quote that closes the last attribute, r or d, so both forms below can end
    // with it.
    const std::string crta =
        "\" fill=\"none\" stroke=\"" + boja + "\" stroke-width=\"" + broj(debljina) + "\"/>\n";
    for (const LukKruga& l : lukoviUOblasti(x, y, rp, {0, 0, p.w, p.h})) {
        // A whole circle can't be a path of one arc: its ends would coincide, and SVG then draws
        // nothing.
        if (l.raspon >= 2 * M_PI) {
            s.telo +=
                "<circle cx=\"" + broj(x) + "\" cy=\"" + broj(y) + "\" r=\"" + broj(rp) + crta;
            continue;
        }
        // Angles grow clockwise here, y running down: SVG's sweep 1.
        const double a = l.od, b = l.od + l.raspon;
        // An arc's centre isn't written: the reader finds it from the ends, the radius and the
        // flags. So the radius keeps all the digits of a double, where broj would keep ten.
        char rr[40];
        std::snprintf(rr, sizeof rr, "%.17g", rp);
        // The first flag picks the longer way round. An arc from 0 with a span of 3 pi / 2 is over
        // pi, so it gets 1 and ends at the top of the circle, (x, y - rp).
        s.telo += "<path d=\"M " + broj(x + rp * std::cos(a)) + " " + broj(y + rp * std::sin(a)) +
                  " A " + rr + " " + rr + " 0 " + (l.raspon > M_PI ? "1" : "0") + " 1 " +
                  broj(x + rp * std::cos(b)) + " " + broj(y + rp * std::sin(b)) + crta;
    }
}

void svgPrava(Svg& s, double x, double y, double ux, double uy, const std::string& boja,
              double debljina) {
    const Preslikavanje p = preslikavanje(s.pogled);
    double ax, ay, bx, by;
    // The images of two points, one step of the direction apart, fix the line in pixels; if either
    // isn't shown, nothing is drawn.
    if (!uSliku(p, x, y, ax, ay) || !uSliku(p, x + ux, y + uy, bx, by)) return;
    double x0, y0, x1, y1;
    if (!odsecakPrave(ax, ay, bx - ax, by - ay, {0, 0, p.w, p.h}, x0, y0, x1, y1)) return;
    s.telo += "<line x1=\"" + broj(x0) + "\" y1=\"" + broj(y0) + "\" x2=\"" + broj(x1) +
              "\" y2=\"" + broj(y1) + "\" stroke=\"" + boja + "\" stroke-width=\"" +
              broj(debljina) + "\"/>\n";
}

void svgDuz(Svg& s, double ax, double ay, double bx, double by, const std::string& boja,
            double debljina) {
    const Preslikavanje p = preslikavanje(s.pogled);
    double sax, say, sbx, sby;
    if (!uSliku(p, ax, ay, sax, say) || !uSliku(p, bx, by, sbx, sby)) return;
    // The part of the segment in view: its line's, cut to the segment's own ends.
    const double dx = sbx - sax, dy = sby - say, d2 = dx * dx + dy * dy;
    double x0, y0, x1, y1;
    if (!odsecakPrave(sax, say, dx, dy, {0, 0, p.w, p.h}, x0, y0, x1, y1)) return;
    // The cut points as fractions of the segment, held to 0 and 1. In a view 200 wide, a level
    // segment from x = -100 to 300 is cut at 0 and 200: t0 = 100 / 400 = 0.25 and t1 = 0.75. This
    // needs the cut points in the order of the direction.
    const double t0 = std::fmax(0, ((x0 - sax) * dx + (y0 - say) * dy) / d2);
    const double t1 = std::fmin(1, ((x1 - sax) * dx + (y1 - say) * dy) / d2);
    // The line crosses the view but the segment doesn't reach it: from x = -300 to -100, t0 = 1.5
    // and t1 = 1.
    if (!(t0 <= t1)) return;
    x0 = sax + t0 * dx;
    y0 = say + t0 * dy;
    x1 = sax + t1 * dx;
    y1 = say + t1 * dy;
    s.telo += "<line x1=\"" + broj(x0) + "\" y1=\"" + broj(y0) + "\" x2=\"" + broj(x1) +
              "\" y2=\"" + broj(y1) + "\" stroke=\"" + boja + "\" stroke-width=\"" +
              broj(debljina) + "\"/>\n";
}

void svgLomljena(Svg& s, const std::vector<Tacka>& temena, const std::string& boja,
                 double debljina) {
    const Preslikavanje p = preslikavanje(s.pogled);
    std::string niz;
    for (const Tacka& t : temena) {
        double x, y;
        if (uSliku(p, t.x, t.y, x, y)) niz += (niz.empty() ? "" : " ") + broj(x) + "," + broj(y);
    }
    if (!niz.empty())
        s.telo += "<polyline points=\"" + niz + "\" fill=\"none\" stroke=\"" + boja +
                  "\" stroke-width=\"" + broj(debljina) + "\"/>\n";
}

namespace {

using TackaSvg = std::pair<double, double>;

// Ends this near are one point: the same vertex's image, reached along two arcs.
bool isto(const TackaSvg& a, const TackaSvg& b) {
    // In pixels, far below what can be seen.
    return std::fabs(a.first - b.first) <= 1e-3 && std::fabs(a.second - b.second) <= 1e-3;
}

// The piece joined to the run where an end of it meets an end of the run, turned as it needs.
bool nadovezi(std::deque<TackaSvg>& niz, const std::vector<TackaSvg>& deo) {
    // A single point has no direction to join by, so it is left to a run of its own.
    if (niz.empty() || deo.size() < 2) return false;
    if (isto(deo.front(), niz.back())) {
        // The shared vertex is already in the run, so each case leaves it out of the piece. In the
        // next case, a run A B C and a piece D C give A B C D.
        niz.insert(niz.end(), deo.begin() + 1, deo.end());
    } else if (isto(deo.back(), niz.back())) {
        niz.insert(niz.end(), deo.rbegin() + 1, deo.rend());
    } else if (isto(deo.back(), niz.front())) {
        niz.insert(niz.begin(), deo.begin(), deo.end() - 1);
    } else if (isto(deo.front(), niz.front())) {
        niz.insert(niz.begin(), deo.rbegin(), deo.rend() - 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void svgLomljene(Svg& s, const Lomljene& luci, const std::string& boja, double debljina) {
    const Preslikavanje p = preslikavanje(s.pogled);
    std::vector<std::deque<TackaSvg>> nizovi;
    for (const std::vector<TacnaTacka>& l : luci) {
        // Split where GL shows nothing.
        std::vector<std::vector<TackaSvg>> delovi(1);
        for (const TacnaTacka& t : l) {
            double x, y;
            // A vertex not shown ends the current part. Several in a row open only one new part,
            // since an empty one is used again.
            if (uSliku(p, t.x, t.y, x, y))
                delovi.back().emplace_back(x, y);
            else if (!delovi.back().empty())
                delovi.emplace_back();
        }
        for (const std::vector<TackaSvg>& d : delovi) {
            if (d.empty()) continue;
            // Only the latest run is tried, so arcs join when they come one after another along
            // the curve; otherwise a new run starts.
            if (nizovi.empty() || !nadovezi(nizovi.back(), d))
                nizovi.emplace_back(d.begin(), d.end());
        }
    }
    if (nizovi.empty()) return;
    std::string d;
    for (const std::deque<TackaSvg>& n : nizovi)
        for (std::size_t i = 0; i < n.size(); ++i) {
            // One path holds all the runs, each opened by its own M: M 1 2 L 3 4 M 5 6 L 7 8 is
            // two separate lines.
            d += d.empty() ? "M " : i == 0 ? " M " : " L ";
            d += broj(n[i].first);
            d += ' ';
            d += broj(n[i].second);
        }
    s.telo += "<path d=\"";
    s.telo += d;
    s.telo += "\" fill=\"none\" stroke=\"";
    s.telo += boja;
    s.telo += "\" stroke-width=\"";
    s.telo += broj(debljina);
    s.telo += "\"/>\n";
}

void svgTacka(Svg& s, double x, double y, double piksela, const std::string& boja) {
    const Preslikavanje p = preslikavanje(s.pogled);
    double sx, sy;
    if (!uSliku(p, x, y, sx, sy)) return;
    const double pola = piksela / 2;
    // Left out only when the whole square is beyond an edge, so a point just outside still shows
    // its visible part.
    if (sx + pola < 0 || sy + pola < 0 || sx - pola > p.w || sy - pola > p.h) return;
    s.telo += "<rect x=\"" + broj(sx - piksela / 2) + "\" y=\"" + broj(sy - piksela / 2) +
              "\" width=\"" + broj(piksela) + "\" height=\"" + broj(piksela) + "\" fill=\"" + boja +
              "\"/>\n";
}

void svgTekst(Svg& s, int x, int y, const std::string& tekst, int visina, const std::string& boja) {
    // The position is in window pixels from the bottom left, so y is turned over: 20 in a view 600
    // high becomes 580.
    s.telo += "<text x=\"" + std::to_string(x) + "\" y=\"" +
              std::to_string(s.pogled.viewport[3] - y) + "\" font-size=\"" +
              std::to_string(visina) + "\" fill=\"" + boja + "\">" + tekstZaXml(tekst) +
              "</text>\n";
}

void svgPodloga(Svg& s, int x0, int y0, int x1, int y1, const std::string& boja) {
    const int h = s.pogled.viewport[3];
    // SVG wants the top left corner, which is y1 here: with h = 600, y0 = 10 and y1 = 50 the panel
    // starts at 550, is 40 high and ends at 590.
    s.telo += "<rect x=\"" + std::to_string(x0) + "\" y=\"" + std::to_string(h - y1) +
              "\" width=\"" + std::to_string(x1 - x0) + "\" height=\"" + std::to_string(y1 - y0) +
              "\" fill=\"" + boja + "\"/>\n";
}

void svgRaster(Svg& s, const Raster& r) {
    if (r.sirina <= 0 || r.visina <= 0) return;
    // One raster pixel to one unit of the viewBox, from the top left corner; the PNG is embedded,
    // so the drawing needs no second file.
    s.telo += "<image x=\"0\" y=\"0\" width=\"" + std::to_string(r.sirina) + "\" height=\"" +
              std::to_string(r.visina) +
              "\" style=\"image-rendering:pixelated\" href=\"data:image/png;base64," +
              base64(pngSlike(r, true)) + "\"/>\n";
}
