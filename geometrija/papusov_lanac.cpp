/*
 * Stacks equal circles between two lines in the inverted picture, then inverts each back into the
 * chain.
 */
#include "papusov_lanac.h"

Arbelos papusovLanac(double c, double r) {
    Arbelos a{};
    const double b = DUZINA_ARBELOSA;
    a.u = {b / 2, 0, b / 2};
    a.v = {c / 2, 0, c / 2};
    a.w = {(c + b) / 2, 0, (b - c) / 2};
    a.slikaU = r * r / b;
    a.slikaV = r * r / c;
    // c = 5, r = 10 put the lines at 10 and 20: x = 15, rho = 5.
    const double x = (a.slikaU + a.slikaV) / 2, rho = (a.slikaV - a.slikaU) / 2;
    for (int n = 0; n <= KRUGOVA_LANCA; ++n) {
        const TacanKrug slika{x, 2 * n * rho, rho};
        a.slike.push_back(slika);
        if (n > 0) a.lanac.push_back(slikaKruga(slika, krugOkoO(r)).krug);
    }
    return a;
}
