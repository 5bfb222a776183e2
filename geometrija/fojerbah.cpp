#include "fojerbah.h"

#include <algorithm>
#include <cmath>

namespace {

double duzina(TacnaTacka p, TacnaTacka q) { return std::hypot(q.x - p.x, q.y - p.y); }

// The point (wa a + wb b + wc c) / (wa + wb + wc).
TacnaTacka tezinska(TacnaTacka a, double wa, TacnaTacka b, double wb, TacnaTacka c, double wc) {
    const double w = wa + wb + wc;
    return {(wa * a.x + wb * b.x + wc * c.x) / w, (wa * a.y + wb * b.y + wc * c.y) / w};
}

// s - a, for the side a = |bc| opposite a with the sides b = |ca| and c = |ab|, and twice the
// area dvaP. Where the angle at a is obtuse, b + c - a cancels (to nothing as the triangle
// flattens): then from (b + c)^2 - a^2 = 2 (b c + ab.ac) = 2 (2P)^2 / (b c - ab.ac), which does
// not.
double sBez(TacnaTacka a, TacnaTacka b, TacnaTacka c, double la, double lb, double lc,
            double dvaP) {
    const double skalarni = (b.x - a.x) * (c.x - a.x) + (b.y - a.y) * (c.y - a.y);
    if (skalarni >= 0) return (lb + lc - la) / 2;
    return dvaP * dvaP / ((lb * lc - skalarni) * (la + lb + lc));
}

// The excentre opposite a, from a: (b (b - a) + c (c - a)) / (b + c - a), with s - a as given.
TacnaTacka spoljasnjiCentar(TacnaTacka a, TacnaTacka b, TacnaTacka c, double lb, double lc,
                            double sMinusA) {
    const double w = 2 * sMinusA;
    return {a.x + (lb * (b.x - a.x) + lc * (c.x - a.x)) / w,
            a.y + (lb * (b.y - a.y) + lc * (c.y - a.y)) / w};
}

}  // namespace

bool krugoviTrougla(TacnaTacka a, TacnaTacka b, TacnaTacka c, KrugoviTrougla& k) {
    const double la = duzina(b, c), lb = duzina(c, a), lc = duzina(a, b);
    const double dvaP = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const double najduza = std::max({la, lb, lc});
    if (!(std::fabs(dvaP) > TOLERANCIJA * najduza * najduza)) return false;
    const double p = std::fabs(dvaP) / 2, s = (la + lb + lc) / 2;
    const TacnaTacka i = tezinska(a, la, b, lb, c, lc);
    k.upisani = {i.x, i.y, p / s};
    // Each excircle from s minus its side, computed where it does not cancel (a flat triangle's).
    const double sa = sBez(a, b, c, la, lb, lc, dvaP), sb = sBez(b, c, a, lb, lc, la, dvaP),
                 sc = sBez(c, a, b, lc, la, lb, dvaP);
    const TacnaTacka ia = spoljasnjiCentar(a, b, c, lb, lc, sa),
                     ib = spoljasnjiCentar(b, c, a, lc, la, sb),
                     ic = spoljasnjiCentar(c, a, b, la, lb, sc);
    k.spolja[0] = {ia.x, ia.y, p / sa};
    k.spolja[1] = {ib.x, ib.y, p / sb};
    k.spolja[2] = {ic.x, ic.y, p / sc};
    // The circumcentre O; the nine-point centre halfway from O to H = A + B + C - 2 O.
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2 * (bx * cy - by * cx);
    const double ox = a.x + (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    const double oy = a.y + (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    const double poluprecnik = la * lb * lc / (4 * p);
    k.devetTacaka = {(a.x + b.x + c.x - ox) / 2, (a.y + b.y + c.y - oy) / 2, poluprecnik / 2};
    return true;
}

DokazFojerbaha dokazFojerbaha(TacnaTacka a, TacnaTacka b, TacnaTacka c) {
    DokazFojerbaha f;
    const double la = duzina(b, c), lb = duzina(c, a), lc = duzina(a, b), s = (la + lb + lc) / 2;
    const TacnaTacka u{(c.x - b.x) / la, (c.y - b.y) / la};
    f.m = {(b.x + c.x) / 2, (b.y + c.y) / 2};
    // The distances s - lb and s - lc from B add up to la, so D and E lie equally far from M.
    f.d = {b.x + (s - lb) * u.x, b.y + (s - lb) * u.y};
    f.e = {b.x + (s - lc) * u.x, b.y + (s - lc) * u.y};
    f.inverzija = {f.m.x, f.m.y, std::fabs(lb - lc) / 2};
    KrugoviTrougla k;
    // m, d, e and inverzija are set by now, so they are returned even when imaSliku stays false.
    if (!(f.inverzija.r > TOLERANCIJA * la) || !krugoviTrougla(a, b, c, k)) return f;
    const SlikaKrive s9 = slikaKruga(k.devetTacaka, f.inverzija);
    if (s9.vrsta != VrstaSlike::PRAVA) return f;
    f.imaSliku = true;
    f.slika = s9.prava;
    return f;
}

bool tackaDodira(const TacanKrug& devet, const TacanKrug& k, TacnaTacka& t) {
    const double d = std::hypot(k.x - devet.x, k.y - devet.y);
    if (!(d > 0)) return false;
    t = {devet.x + devet.r * (k.x - devet.x) / d, devet.y + devet.r * (k.y - devet.y) / d};
    return true;
}
