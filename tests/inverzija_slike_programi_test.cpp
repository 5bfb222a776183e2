// inverzija_slike end to end: the real window, read back from the X server, shows at each pixel
// the colour of the picture at the inverse of that pixel's plane point. The picture is one whose
// colour is its own coordinates (red the column, green the row); the view is given (POGLED=), so
// that the test knows each pixel's point. A file that is not such a picture stops the program
// before any window, in one line.

#include "otvoren_program.h"
#include "zadat_pogled.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::uint8_t PLAVO = 77;
constexpr int STRANA = 256;

struct Krug {
    double x, y, r;
};

struct Slucaj {
    const char* ime;
    std::vector<std::string> argumenti;
    Krug krug;
    double x, y, sirina;
    float kamera[3];
    double okret;  // about the view's axis, multiplied onto the projection as a right drag does
    bool inverzna;
};

class InverzijaSlike : public OtvorenProgram {
protected:
    std::string folder, slika;
    void SetUp() override {
        char t[] = "/tmp/slikaXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(t));
        folder = t;
        std::vector<std::uint8_t> r;
        for (int j = 0; j < STRANA; ++j)
            for (int i = 0; i < STRANA; ++i)
                r.insert(r.end(),
                         {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), PLAVO});
        slika = folder + "/kod.png";
        ASSERT_NE(0, stbi_write_png(slika.c_str(), STRANA, STRANA, 3, r.data(), STRANA * 3));
    }
    void TearDown() override {
        OtvorenProgram::TearDown();
        std::system(("rm -rf " + folder).c_str());
    }
};

// The plane point drawn at the window position (x, y), GL's: x_clip = nx w_clip and y_clip =
// ny w_clip solved for (x, y) with z = 0, through P and the camera's translation.
void tackaUProzoru(const ZadatPogled& z, double x, double y, double& tx, double& ty) {
    const float* m = z.projekcija;
    double k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = -double(z.kamera[0]) * m[i] - double(z.kamera[1]) * m[4 + i] -
               double(z.kamera[2]) * m[8 + i] + m[12 + i];
    const double nx = 2 * x / z.sirina - 1, ny = 2 * y / z.visina - 1;
    const double a11 = nx * m[3] - m[0], a12 = nx * m[7] - m[4], b1 = k[0] - nx * k[3];
    const double a21 = ny * m[3] - m[1], a22 = ny * m[7] - m[5], b2 = k[1] - ny * k[3];
    const double d = a11 * a22 - a12 * a21;
    tx = (b1 * a22 - a12 * b2) / d;
    ty = (a11 * b2 - b1 * a21) / d;
}

// The view of a camera, its perspective for 1024 x 700 turned about the view's axis.
ZadatPogled pogled(const float kamera[3], double okret) {
    ZadatPogled p;
    p.sirina = 1024;
    p.visina = 700;
    std::copy(kamera, kamera + 3, p.kamera);
    const double f = 1 / std::tan(M_PI / 6), odnos = static_cast<float>(1024.0 / 700);
    const double d = kamera[2], blizu = std::min(1.0, d / 10), daleko = std::max(1000.0, d * 10);
    double m[16] = {f / odnos,
                    0,
                    0,
                    0,
                    0,
                    f,
                    0,
                    0,
                    0,
                    0,
                    (daleko + blizu) / (blizu - daleko),
                    -1,
                    0,
                    0,
                    2 * daleko * blizu / (blizu - daleko),
                    0};
    const double c = std::cos(okret * M_PI / 180), s = std::sin(okret * M_PI / 180);
    // P · Rz: the first two columns turned.
    for (int i = 0; i < 4; ++i) {
        const double a = m[i], b = m[4 + i];
        m[i] = c * a + s * b;
        m[4 + i] = -s * a + c * b;
    }
    for (int i = 0; i < 16; ++i) p.projekcija[i] = static_cast<float>(m[i]);
    return p;
}

TEST_F(InverzijaSlike, ProzorPokazujeInverznuTackuSvakogPiksela) {
    const Slucaj slucajevi[] = {
        {"the start circle, the picture across it",
         {"U=1,-3", "V=9,-3", "PRIKAZ=2"},
         {0, 0, 5},
         1,
         -3,
         8,
         {5, 1, 20},
         0,
         true},
        {"the circle moved and larger, the view turned",
         {"O=2,1", "R=6", "U=9,-1", "V=13,-1", "PRIKAZ=2"},
         {2, 1, 6},
         9,
         -1,
         4,
         {2, 1, 12},
         35,
         true},
        {"the picture as it lies (PRIKAZ=1)",
         {"U=-3,-3", "V=3,-3", "PRIKAZ=1"},
         {0, 0, 5},
         -3,
         -3,
         6,
         {0, 0, 12},
         0,
         false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        const ZadatPogled z = pogled(c.kamera, c.okret);
        std::vector<std::string> a = c.argumenti;
        a.push_back("SLIKA=" + slika);
        a.push_back("POGLED=" + zapisiPogled(z));
        ASSERT_NO_FATAL_FAILURE(otvori("inverzija_slike", a));
        const Slika s = slikaj();
        ASSERT_EQ(1024, s.sirina);
        ASSERT_EQ(700, s.visina);
        const double piksel = c.sirina / STRANA, r2 = c.krug.r * c.krug.r;
        int ocekivano = 0, pogodjeno = 0, prazno = 0;
        // Every fourth pixel below the numbers' line; the circle, the handles and their names
        // are drawn over the picture and are not its colours.
        for (int red = 40; red < 700; red += 4)
            for (int x = 0; x < 1024; x += 4) {
                double tx, ty;
                tackaUProzoru(z, x + 0.5, 699 - red + 0.5, tx, ty);
                if (c.inverzna) {
                    const double dx = tx - c.krug.x, dy = ty - c.krug.y, q = dx * dx + dy * dy;
                    tx = c.krug.x + r2 * dx / q;
                    ty = c.krug.y + r2 * dy / q;
                }
                const double u = (tx - c.x) / piksel, v = (c.y + c.sirina - ty) / piksel;
                const Rgb b = s.u(x, red);
                if (u > 1 && u < STRANA - 1 && v > 1 && v < STRANA - 1) {
                    ++ocekivano;
                    if (b.b != PLAVO) continue;
                    ++pogodjeno;
                    EXPECT_LE(std::abs(b.r - std::floor(u)), 1) << x << "," << red;
                    EXPECT_LE(std::abs(b.g - std::floor(v)), 1) << x << "," << red;
                } else if (u < -1 || u > STRANA + 1 || v < -1 || v > STRANA + 1) {
                    EXPECT_NE(PLAVO, b.b) << x << "," << red;
                    if (b == POZADINA) ++prazno;
                }
            }
        EXPECT_GT(ocekivano, 500);
        EXPECT_GT(pogodjeno, ocekivano * 95 / 100);
        EXPECT_GT(prazno, 500);
        ekran->zatvori(prozor);
        EXPECT_EQ(0, program->cekajKraj(60));
    }
}

// The SVG (the key s) carries the picture as drawn for paper: a PNG of the sheet's 1024 pixels
// across, under the circle and the handles.
TEST_F(InverzijaSlike, SvgNosiSliku) {
    ASSERT_NO_FATAL_FAILURE(otvori("inverzija_slike", {}, folder));
    const std::string putanja = sacuvajSvg();
    ASSERT_EQ(folder + "/inverzija_slike.svg", putanja) << program->izlaz();
    std::ifstream f(putanja);
    const std::string svg((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::size_t gde = svg.find("<image x=\"0\" y=\"0\" width=\"1024\" height=\"700\"");
    ASSERT_NE(std::string::npos, gde);
    EXPECT_NE(std::string::npos, svg.find("href=\"data:image/png;base64,iVBORw0KGgo", gde));
    // Drawn first: the circle of inversion lies over it.
    EXPECT_LT(gde, svg.find("<circle"));
}

// Refused in one line with status 2, and no window: started without a display, it would fail
// otherwise had it got as far as opening one.
TEST_F(InverzijaSlike, DatotekaKojaNijeSlikaSeOdbija) {
    // A PNG whose header says 20000 x 20000: its data is never asked for.
    const std::uint8_t piksel[3] = {1, 2, 3};
    ASSERT_NE(0, stbi_write_png((folder + "/ogromna.png").c_str(), 1, 1, 3, piksel, 3));
    std::fstream f(folder + "/ogromna.png", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(16);
    f.write("\x00\x00\x4e\x20\x00\x00\x4e\x20", 8);
    f.close();
    std::ofstream(folder + "/tekst.jpg") << "nije slika\n";
    // A FIFO no one writes to, which a plain open would wait on for good.
    ASSERT_EQ(0, mkfifo((folder + "/cev.png").c_str(), 0600));
    const std::string slike = SLIKE_DIR;
    for (const std::string& ime :
         {folder + "/nema.png", folder + "/tekst.jpg", folder + "/ogromna.png", folder,
          folder + "/cev.png", slike + "/mala16.ppm", slike + "/skracena.hdr",
          slike + "/odozgo.bmp", slike + "/ostecena.jpg", slike + "/skracena.png"}) {
        Program p(putanja("inverzija_slike"), {"SLIKA=" + ime}, true);
        EXPECT_EQ(2, p.cekajKraj(60)) << ime;
        const std::string& g = p.greske();
        EXPECT_NE(std::string::npos, g.find("SLIKA=" + ime)) << g;
        EXPECT_EQ(1, std::count(g.begin(), g.end(), '\n')) << g;
    }
    // A pipe's bytes are not a file the picture can be read from again.
    Program cev(
        "/bin/sh",
        {"-c", "echo nije slika | exec \"$0\" SLIKA=/dev/stdin", putanja("inverzija_slike")}, true);
    EXPECT_EQ(2, cev.cekajKraj(60));
    EXPECT_NE(std::string::npos, cev.greske().find("nije obicna datoteka, nego cev (FIFO)"))
        << cev.greske();
}

}  // namespace
