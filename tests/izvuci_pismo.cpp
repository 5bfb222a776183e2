// Writes web/pismo_podaci.h: freeglut's Helvetica 12 and 18 as its glutBitmapCharacter draws
// them, read back from a real context, for the web build, whose toolchain has no bitmap fonts.
//   izvuci_pismo > web/pismo_podaci.h      (needs an X display: tests/sa_ekranom.sh gives one)

#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/glext.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int STRANA = 96;  // the square read back, about the raster position
constexpr int POCETAK = 32;

struct Slovo {
    int pomak, x0, y0, redova;
    std::vector<unsigned> redovi;
};

Slovo procitaj(void* font, unsigned char z) {
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glWindowPos2i(POCETAK, POCETAK);
    glutBitmapCharacter(font, z);
    std::vector<unsigned char> p(std::size_t{STRANA} * STRANA);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, STRANA, STRANA, GL_RED, GL_UNSIGNED_BYTE, p.data());
    int x0 = STRANA, x1 = -1, y0 = STRANA, y1 = -1;
    for (int y = 0; y < STRANA; ++y)
        for (int x = 0; x < STRANA; ++x)
            if (p[static_cast<std::size_t>(y) * STRANA + static_cast<std::size_t>(x)] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Slovo s{glutBitmapWidth(font, z), 0, 0, 0, {}};
    if (x1 < 0) return s;
    s.x0 = x0 - POCETAK;
    s.y0 = y0 - POCETAK;
    s.redova = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y) {
        unsigned red = 0;
        for (int x = x0; x <= x1; ++x)
            if (p[static_cast<std::size_t>(y) * STRANA + static_cast<std::size_t>(x)] != 0)
                red |= 1u << (x - x0);
        s.redovi.push_back(red);
    }
    return s;
}

void ispisi(const char* ime, void* font) {
    std::printf("constexpr int VISINA_%s = %d;\n", ime, glutBitmapHeight(font));
    std::vector<Slovo> slova;
    for (int z = ' '; z <= '~'; ++z) slova.push_back(procitaj(font, static_cast<unsigned char>(z)));
    std::printf("constexpr unsigned REDOVI_%s[] = {", ime);
    int n = 0;
    for (const Slovo& s : slova)
        for (const unsigned r : s.redovi) {
            std::printf("%s%s%u", n == 0 ? "" : ",", n % 12 == 0 ? "\n    " : " ", r);
            ++n;
        }
    std::printf("};\n");
    std::printf("constexpr Slovo SLOVA_%s[] = {\n", ime);
    int prvi = 0;
    for (std::size_t i = 0; i < slova.size(); ++i) {
        const Slovo& s = slova[i];
        std::printf("    {%d, %d, %d, %d, %d},  // '%c'\n", s.pomak, s.x0, s.y0, s.redova, prvi,
                    static_cast<char>(' ' + i));
        prvi += s.redova;
    }
    std::printf("};\n");
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowSize(STRANA, STRANA);
    glutInitWindowPosition(1400, 0);
    glutCreateWindow("pismo");
    glClearColor(0, 0, 0, 0);
    std::printf(
        "#pragma once\n\n"
        "// freeglut's Helvetica 12 and 18 as its glutBitmapCharacter draws them, for ' ' to '~':\n"
        "// each glyph's advance, where its pixels start from the raster position (x0, y0), its\n"
        "// rows, and where they begin in REDOVI, one bit mask per row from the bottom, bit i the\n"
        "// pixel x0 + i. Read back from freeglut by tests/izvuci_pismo.cpp, which the test "
        "web_pismo\n"
        "// runs and compares with this file; do not edit.\n\n"
        "namespace pismo_podaci {\n\n"
        "struct Slovo {\n    int pomak, x0, y0, redova, prviRed;\n};\n\n"
        "// clang-format off\n");
    ispisi("12", GLUT_BITMAP_HELVETICA_12);
    std::printf("\n");
    ispisi("18", GLUT_BITMAP_HELVETICA_18);
    std::printf("// clang-format on\n\n}  // namespace pismo_podaci\n");
    return 0;
}
