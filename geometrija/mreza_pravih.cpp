/*
 * Builds the grid as 13 upright lines, then 13 level ones, each stored with its image in the
 * circle.
 */
#include "mreza_pravih.h"

std::vector<LinijaMreze> mreza(Tacka pomak, double razmak, const KrugInverzije& krug) {
    std::vector<LinijaMreze> linije;
    for (const bool uspravna : {true, false}) {
        for (int k = -POLA_MREZE; k <= POLA_MREZE; ++k) {
            // Only the coordinate across the line steps; the other just fixes a point.
            const double x = uspravna ? pomak.x + k * razmak : pomak.x;
            const double y = uspravna ? pomak.y : pomak.y + k * razmak;
            const TacnaPrava p = uspravna ? TacnaPrava{x, y, 0, 1} : TacnaPrava{x, y, 1, 0};
            linije.push_back({p, slikaPrave(p, krug), uspravna, k});
        }
    }
    return linije;
}
