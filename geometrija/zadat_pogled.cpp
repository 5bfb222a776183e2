/*
 * Carries a view between GL, a struct and one line of 21 comma-separated numbers. Reading goes in
 * steps, each relying on the one before: the count, the syntax and size of each number, the
 * ranges, and last a trial StanjePogleda whose projection must invert and whose pixel size must be
 * positive. p is filled before that trial, so its contents count only when the result is true.
 */
#include "zadat_pogled.h"

#include "jezik.h"
#include "pregled.h"
#include "zapis_brojeva.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

std::string zapisiPogled(const ZadatPogled& p) {
    std::string s = std::to_string(p.sirina) + "," + std::to_string(p.visina);
    for (const float v : p.kamera) s += "," + kratakZapis(v);
    for (const float v : p.projekcija) s += "," + kratakZapis(v);
    return s;
}

bool procitajZadatPogled(const std::string& tekst, ZadatPogled& p, std::string& zasto) {
    std::vector<std::string> delovi;
    // Empty parts are kept: "1,,2" gives three, and a text ending in a comma ends with an empty
    // one, which the syntax check then refuses.
    for (std::size_t i = 0;;) {
        const std::size_t zarez = tekst.find(',', i);
        delovi.push_back(tekst.substr(i, zarez == std::string::npos ? zarez : zarez - i));
        if (zarez == std::string::npos) break;
        i = zarez + 1;
    }
    if (delovi.size() != 21) {
        zasto = prevedi("treba tacno 21 broj: sirina, visina, kamera (3) i projekcija (16)");
        return false;
    }
    double v[21];
    for (std::size_t n = 0; n < 21; ++n) {
        if (!obicanDecimalni(delovi[n])) {
            zasto = oblikuj(prevedi("'%s' nije broj"), {delovi[n]});
            return false;
        }
        v[n] = vrednostDecimalnog(delovi[n]);
        // The bound is the largest float, so the casts below stay in range: 1e39 fits a double but
        // stops here.
        if (!(std::fabs(v[n]) <= FLT_MAX)) {
            zasto = oblikuj(prevedi("%s nije konacan broj"), {delovi[n]});
            return false;
        }
    }
    const auto ceo = [](double x) { return x == std::floor(x) && x >= 1 && x <= 4096; };
    if (!ceo(v[0]) || !ceo(v[1])) {
        zasto = prevedi("sirina i visina su celi brojevi od 1 do 4096");
        return false;
    }
    if (!(std::fabs(v[2]) <= NAJVECE_SREDISTE && std::fabs(v[3]) <= NAJVECE_SREDISTE)) {
        zasto = prevedi("srediste kamere je dalje od 1e8");
        return false;
    }
    if (!(v[4] >= NAJMANJA_UDALJENOST && v[4] <= NAJVECA_UDALJENOST)) {
        zasto = prevedi("udaljenost kamere je od 0.001 do 1e9");
        return false;
    }
    p.sirina = static_cast<int>(v[0]);
    p.visina = static_cast<int>(v[1]);
    for (int k = 0; k < 3; ++k) p.kamera[k] = static_cast<float>(v[2 + k]);
    for (int k = 0; k < 16; ++k) p.projekcija[k] = static_cast<float>(v[5 + k]);
    // The view as the viewer sets it up: the camera's translation, this projection.
    StanjePogleda s{};
    // Multiples of 5 (0, 5, 10, 15) are the diagonal, so this starts from the identity.
    for (int k = 0; k < 16; ++k) {
        s.modelview[k] = k % 5 == 0 ? 1 : 0;
        s.projekcija[k] = p.projekcija[k];
    }
    // Elements 12 to 14 hold the translation. It is taken from the floats in p, not from v, so the
    // trial sees the rounded camera.
    for (int k = 0; k < 3; ++k) s.modelview[12 + k] = -static_cast<double>(p.kamera[k]);
    s.viewport[2] = p.sirina;
    s.viewport[3] = p.visina;
    double inv[16];
    if (!inverznaMatrica(s.projekcija, inv)) {
        zasto = prevedi("projekcija nema inverznu: takav pogled ne prikazuje nista");
        return false;
    }
    // Written as a negation so that NaN is refused too.
    if (!(velicinaPiksela(s) > 0)) {
        zasto =
            prevedi("u tom pogledu ravan crteza nije izmedju ravni odsecanja: ne vidi se nista");
        return false;
    }
    return true;
}

ZadatPogled trenutniPogled() {
    ZadatPogled p;
    GLint viewport[4];
    // Fills x, y, width, height, and needs a current GL context.
    glGetIntegerv(GL_VIEWPORT, viewport);
    p.sirina = viewport[2];
    p.visina = viewport[3];
    p.kamera[0] = centarX;
    p.kamera[1] = centarY;
    p.kamera[2] = udaljenost;
    glGetFloatv(GL_PROJECTION_MATRIX, p.projekcija);
    return p;
}
