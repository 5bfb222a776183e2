// A picture inverted pixel by pixel: a picture whose colour is its own coordinates (red the
// column, green the row) shows, at every pixel of the window, the pixel that holds the inverse of
// that pixel's plane point, found here through the inverse of the view's matrices; and the files
// such a picture comes from.

#include "inverzija_slike.h"
#include "citanje_slike.h"
#include "istrazivac_slike.h"
#include "matrica.h"
#include "png.h"
#include "stanje_pogleda.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

constexpr std::uint8_t PLAVO = 77;  // every pixel of the coded picture

std::shared_ptr<const Raster> kodiranaSlika(int n = 256) {
    auto r = std::make_shared<Raster>(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            r->u(i, j) = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), PLAVO, 255};
    return r;
}

// The plane point under the window position, the other way: the viewer's own, the ray between
// the near and the far plane through the inverse of P·MV, met with z = 0.
bool tackaIzInverza(const StanjePogleda& p, double x, double y, double& tx, double& ty) {
    return tackaRavniUProzoru(p, {x, y}, tx, ty);
}

struct SlucajSlike {
    const char* ime;
    StanjePogleda pogled;
    KrugInverzije krug;
    double x, y, sirina;      // the picture's place
    bool slikaSeVidi = true;  // the picture as it lies is in the view
};

const SlucajSlike SLUCAJEVI[] = {
    {"start view, picture across the circle", pocetniPogled(5, 1, 20), {0, 0, 5}, 1, -3, 8},
    {"circle off O, picture inside it", pocetniPogled(2, 2, 12), {2, 1, 4}, 0.5, 0, 3},
    {"near O, the picture far out", pocetniPogled(0, 0, 1.5), {0, 0, 5}, 20, -40, 80, false},
    {"turned and tilted",
     pocetniPogled(0, 0, 15, rotacijaZ(30) * rotacijaX(25)),
     {1, -1, 3},
     -4,
     -4,
     8},
    // Turned in the plane only, so that a row's points run along a slant line: the picture out
    // past the view's left and right edges, and one about O, whose image has no outer bound.
    {"turned in the plane, the image across the edges",
     pocetniPogled(0, -3, 8, rotacijaZ(20)),
     {0, 0, 5},
     -20,
     -42,
     40},
    {"the picture about O", pocetniPogled(1, 0, 9, rotacijaZ(-35)), {0, 0, 3}, -2, -2, 4},
};

// Every pixel, of the image and of the picture as it lies: inside, the colour names the pixel
// that holds the point (its inverse for the image) within one; clearly outside, nothing. Both
// must be met often enough to mean it.
TEST(InverzijaSlike, SvakiPikselPokazujeBojuInverzneTacke) {
    for (const SlucajSlike& c : SLUCAJEVI)
        for (const PrikazSlike prikaz : {PrikazSlike::INVERZNA, PrikazSlike::SLIKA}) {
            const bool slika = prikaz == PrikazSlike::SLIKA;
            const std::string ime = std::string(c.ime) + (slika ? ", the picture" : ", the image");
            SlojSlike s;
            s.slika = {kodiranaSlika(), c.x, c.y, c.sirina};
            s.krug = c.krug;
            s.prikaz = prikaz;
            const Raster r = izvrniSliku(s, c.pogled, {0, 0, 0, 0});
            ASSERT_EQ(c.pogled.viewport[2], r.sirina);
            ASSERT_EQ(c.pogled.viewport[3], r.visina);
            const double piksel = c.sirina / 256;
            int unutra = 0, van = 0;
            for (int j = 0; j < r.visina; ++j)
                for (int i = 0; i < r.sirina; ++i) {
                    const Rgba& b = r.u(i, j);
                    double x, y;
                    if (!tackaIzInverza(c.pogled, i + 0.5, j + 0.5, x, y)) {
                        EXPECT_EQ(0, b[3]) << ime << " at " << i << "," << j;
                        continue;
                    }
                    if (!slika) {
                        const double dx = x - c.krug.x, dy = y - c.krug.y, q = dx * dx + dy * dy;
                        x = c.krug.x + c.krug.r * c.krug.r * dx / q;
                        y = c.krug.y + c.krug.r * c.krug.r * dy / q;
                    }
                    const double u = (x - c.x) / piksel, v = (c.y + c.sirina - y) / piksel;
                    if (u > 1 && u < 255 && v > 1 && v < 255) {
                        ++unutra;
                        ASSERT_EQ(255, b[3]) << ime << " at " << i << "," << j;
                        EXPECT_EQ(PLAVO, b[2]);
                        EXPECT_LE(std::abs(b[0] - std::floor(u)), 1)
                            << ime << " at " << i << "," << j;
                        EXPECT_LE(std::abs(b[1] - std::floor(v)), 1)
                            << ime << " at " << i << "," << j;
                    } else if (u < -1 || u > 257 || v < -1 || v > 257) {
                        ++van;
                        EXPECT_EQ(0, b[3]) << ime << " at " << i << "," << j;
                    }
                }
            if (!slika || c.slikaSeVidi) {
                EXPECT_GT(unutra, 200) << ime;
            }
            EXPECT_GT(van, 200) << ime;
        }
}

// The picture as it lies, and the image over it half and half: where both are, their mean;
// where the image falls on nothing, the image half transparent.
TEST(InverzijaSlike, SlikaIObe) {
    const SlucajSlike& c = SLUCAJEVI[0];
    SlojSlike s;
    s.slika = {kodiranaSlika(), c.x, c.y, c.sirina};
    s.krug = c.krug;
    s.prikaz = PrikazSlike::SLIKA;
    const Raster slika = izvrniSliku(s, c.pogled, {0, 0, 0, 0});
    s.prikaz = PrikazSlike::INVERZNA;
    const Raster inverzna = izvrniSliku(s, c.pogled, {0, 0, 0, 0});
    s.prikaz = PrikazSlike::OBE;
    const Raster obe = izvrniSliku(s, c.pogled, {0, 0, 0, 0});
    int prekriveno = 0, samo = 0;
    for (int j = 0; j < slika.visina; j += 3)
        for (int i = 0; i < slika.sirina; i += 3) {
            const Rgba &a = slika.u(i, j), &b = inverzna.u(i, j), &o = obe.u(i, j);
            double x, y;
            if (a[3] != 0 && tackaIzInverza(c.pogled, i + 0.5, j + 0.5, x, y)) {
                const double u = (x - c.x) / (c.sirina / 256),
                             v = (c.y + c.sirina - y) / (c.sirina / 256);
                EXPECT_LE(std::abs(a[0] - std::floor(u)), 1);
                EXPECT_LE(std::abs(a[1] - std::floor(v)), 1);
            }
            if (a[3] != 0 && b[3] != 0) {
                ++prekriveno;
                for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ((a[k] + b[k] + 1) / 2, o[k]);
                EXPECT_EQ(255, o[3]);
            } else if (b[3] != 0) {
                ++samo;
                EXPECT_EQ((Rgba{b[0], b[1], b[2], 128}), o);
            } else {
                EXPECT_EQ(a, o);
            }
        }
    EXPECT_GT(prekriveno, 100);
    EXPECT_GT(samo, 100);
}

// O has no image; a point so near O that its inverse is far out finds no picture.
TEST(InverzijaSlike, CentarINjegovaOkolina) {
    SlikaURavni s{kodiranaSlika(2), -1, -1, 2};
    Rgba b{};
    EXPECT_TRUE(bojaSlike(s, 0.5, 0.5, b));
    EXPECT_EQ((Rgba{1, 0, PLAVO, 255}), b);
    EXPECT_TRUE(bojaSlike(s, -1, -0.5, b));
    EXPECT_EQ((Rgba{0, 1, PLAVO, 255}), b);
    EXPECT_TRUE(bojaSlike(s, -1, 1, b));  // the left and the upper edge are the picture's
    EXPECT_EQ((Rgba{0, 0, PLAVO, 255}), b);
    EXPECT_FALSE(bojaSlike(s, 1, 0, b));  // the right and the lower edge are not
    EXPECT_FALSE(bojaSlike(s, 0, -1, b));
    EXPECT_FALSE(bojaSlike(s, 1e300, 0, b));
    EXPECT_FALSE(bojaSlike(s, NAN, 0, b));
    SlojSlike sloj;
    sloj.slika = s;
    StanjePogleda p = pocetniPogled(0, 0, 10);
    p.viewport[2] = 3;  // three pixels, the middle one's centre on O
    p.viewport[3] = 1;
    sloj.slika.x = -1e9;
    sloj.slika.sirina = 2e9;
    const Raster r = izvrniSliku(sloj, p, {1, 2, 3, 4});
    EXPECT_EQ((Rgba{1, 2, 3, 4}), r.u(1, 0));
    EXPECT_EQ(255, r.u(0, 0)[3]);
    EXPECT_EQ(255, r.u(2, 0)[3]);
}

// The checkerboard's 64 squares each have a colour of their own; the polar grid is round.
TEST(InverzijaSlike, UgradjeneSlike) {
    const auto s = ugradjenaSlika("sahovnica");
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(VELICINA_UGRADJENE, s->sirina);
    std::set<Rgba> boje;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) boje.insert(s->u(i * 64 + 32, j * 64 + 32));
    EXPECT_EQ(64u, boje.size());
    const auto p = ugradjenaSlika("polarna");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, p->u(0, 0)[3]);
    EXPECT_EQ(255, p->u(256 + 16, 256 + 16)[3]);
    EXPECT_EQ(nullptr, ugradjenaSlika("nepoznata"));
}

// The PNG in an SVG reads back as the same pixels, a window's rows turned over.
TEST(InverzijaSlike, PngSeCitaKaoRaster) {
    Raster r(300, 7);  // rows longer than a stored block's share
    for (int j = 0; j < r.visina; ++j)
        for (int i = 0; i < r.sirina; ++i)
            r.u(i, j) = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j * 30),
                         static_cast<std::uint8_t>(i ^ j),
                         static_cast<std::uint8_t>(i % 2 != 0 ? 255 : 128)};
    Raster veliki(200, 200, {1, 2, 3, 4});  // more than one stored block
    for (const auto& [slika, odDna] : {std::pair{&r, true}, {&r, false}, {&veliki, true}}) {
        const std::string png = pngSlike(*slika, odDna);
        int w = 0, h = 0, n = 0;
        unsigned char* d = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                 static_cast<int>(png.size()), &w, &h, &n, 4);
        ASSERT_NE(nullptr, d) << stbi_failure_reason();
        ASSERT_EQ(slika->sirina, w);
        ASSERT_EQ(slika->visina, h);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const Rgba& b = slika->u(i, odDna ? h - 1 - j : j);
                for (std::size_t k = 0; k < 4; ++k)
                    ASSERT_EQ(b[k], d[(static_cast<std::size_t>(j) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(i)) *
                                          4 +
                                      k]);
            }
        stbi_image_free(d);
    }
    EXPECT_EQ("TWFu", base64("Man"));
    EXPECT_EQ("TWE=", base64("Ma"));
    EXPECT_EQ("TQ==", base64("M"));
}

class DatotekaSlike : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        char t[] = "/tmp/slikaXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(t));
        folder = t;
    }
    void TearDown() override { std::system(("rm -rf " + folder).c_str()); }
    std::string datoteka(const std::string& ime, const std::string& sadrzaj) {
        std::ofstream(folder + "/" + ime, std::ios::binary) << sadrzaj;
        return folder + "/" + ime;
    }
};

// PNG and JPEG read as their pixels; what cannot be read, or is no such picture, or would take
// more pixels than a photo has, is refused with the reason, before anything is decoded.
TEST_F(DatotekaSlike, CitaPngIJpegIOdbijaOstalo) {
    const auto s = kodiranaSlika(64);
    const std::string png = folder + "/a.png", jpg = folder + "/a.jpg";
    ASSERT_NE(0, stbi_write_png(png.c_str(), 64, 64, 4, s->pikseli.data(), 64 * 4));
    ASSERT_NE(0, stbi_write_jpg(jpg.c_str(), 64, 64, 4, s->pikseli.data(), 95));
    std::shared_ptr<const Raster> r;
    std::string zasto;
    ASSERT_TRUE(procitajSliku(png, r, zasto)) << zasto;
    EXPECT_EQ(s->pikseli, r->pikseli);
    ASSERT_TRUE(procitajSliku(jpg, r, zasto)) << zasto;
    ASSERT_EQ(64, r->sirina);
    EXPECT_NEAR(40, r->u(40, 20)[0], 8);
    EXPECT_NEAR(20, r->u(40, 20)[1], 8);

    // A PNG whose header says 20000 x 20000: its data is never asked for.
    Raster mali(1, 1);
    std::string ogromna = pngSlike(mali, false);
    const std::string dim("\x00\x00\x4e\x20\x00\x00\x4e\x20", 8);
    std::string velika = ogromna;
    ogromna.replace(16, 8, dim);
    velika.replace(16, 8, std::string("\x00\x00\x27\x10\x00\x00\x27\x10", 8));  // 10000 x 10000
    struct {
        std::string putanja, rec;
    } const odbijene[] = {
        {folder + "/nema.png", "ne moze da se otvori"},
        {datoteka("tekst.png", "ovo nije slika\n"), "nije PNG ni JPEG"},
        {datoteka("prazna.jpg", ""), "nije PNG ni JPEG"},
        {datoteka("ogromna.png", ogromna), "20000 x 20000"},
        {datoteka("velika.png", velika), "10000 x 10000"},
        {folder, "nije obicna datoteka, nego folder"},
    };
    for (const auto& o : odbijene) {
        r = nullptr;
        EXPECT_FALSE(procitajSliku(o.putanja, r, zasto)) << o.putanja;
        EXPECT_NE(std::string::npos, zasto.find(o.rec)) << o.putanja << ": " << zasto;
        EXPECT_EQ(nullptr, r);
    }
}

// The pictures the build writes for these tests (napravi_slike.cpp): PNG and JPEG of every kind
// read as their pixels, whatever their colours are kept in (a palette, 16 bits of grey, CMYK,
// interlaced, progressive); every other kind refused by name before any decoder sees it, a PNG or
// JPEG cut short or damaged refused as such, and a name that is no regular file (a FIFO without a
// writer, a device) refused at once.
TEST_F(DatotekaSlike, SlikeSvakeVrste) {
    const std::string slike = SLIKE_DIR;
    std::shared_ptr<const Raster> r;
    std::string zasto;
    // 8 x 6, red 32 a column, green 40 a row, blue 64.
    for (const auto& [ime, odstupanje] : {std::pair{"ispravna.png", 0},
                                          {"isprepletena.png", 0},
                                          {"ispravna.jpg", 6},
                                          {"progresivna.jpg", 6},
                                          {"cmyk.jpg", 12}}) {
        ASSERT_TRUE(procitajSliku(slike + "/" + ime, r, zasto)) << ime << ": " << zasto;
        ASSERT_EQ(8, r->sirina) << ime;
        ASSERT_EQ(6, r->visina) << ime;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const Rgba& p = r->u(x, y);
                EXPECT_NEAR(32 * x, p[0], odstupanje) << ime << " " << x << "," << y;
                EXPECT_NEAR(40 * y, p[1], odstupanje) << ime << " " << x << "," << y;
                EXPECT_NEAR(64, p[2], odstupanje) << ime << " " << x << "," << y;
                EXPECT_EQ(255, p[3]) << ime;
            }
    }
    ASSERT_TRUE(procitajSliku(slike + "/siva16.png", r, zasto)) << zasto;
    for (const Rgba& p : r->pikseli) {
        EXPECT_EQ(r->pikseli[0], p);
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[0], p[2]);
    }
    ASSERT_TRUE(procitajSliku(slike + "/paleta.png", r, zasto)) << zasto;
    EXPECT_EQ((Rgba{0, 0, 255, 255}), r->u(1, 1));
    EXPECT_EQ(0, r->u(0, 0)[3]);

    ASSERT_EQ(0, mkfifo((folder + "/cev.png").c_str(), 0600));
    struct {
        std::string ime, rec;
    } const odbijene[] = {
        {"mala16.ppm", "nije PNG ni JPEG slika, nego PNM (PBM, PGM, PPM)"},
        {"mala16.pgm", "nego PNM"},
        {"slika.gif", "nego GIF"},
        {"slika.tiff", "nego TIFF"},
        {"slika.psd", "nego Photoshop PSD"},
        {"skracena.hdr", "nego Radiance HDR"},
        {"odozgo.bmp", "nego BMP"},
        {"slika.tga", "nije PNG ni JPEG slika"},
        {"skracena.png", "nije ispravna PNG slika: nepotpuna je ili ostecena"},
        {"ostecena.png", "nije ispravna PNG slika"},
        {"skracena.jpg", "nije ispravna JPEG slika"},
        {"ostecena.jpg", "nije ispravna JPEG slika"},
        {"ogromna.png", "20000 x 20000 piksela"},
        {folder + "/cev.png", "nije obicna datoteka, nego cev (FIFO)"},
        {"/dev/zero", "nije obicna datoteka, nego uredjaj"},
    };
    for (const auto& o : odbijene) {
        const std::string putanja = o.ime[0] == '/' ? o.ime : slike + "/" + o.ime;
        r = nullptr;
        EXPECT_FALSE(procitajSliku(putanja, r, zasto)) << o.ime;
        EXPECT_NE(std::string::npos, zasto.find(putanja)) << zasto;
        EXPECT_NE(std::string::npos, zasto.find(o.rec)) << o.ime << ": " << zasto;
        EXPECT_EQ(std::string::npos, zasto.find('\n')) << zasto;
        EXPECT_EQ(nullptr, r);
    }
}

// SLIKA= as the command line that reopens the screen writes it: a built-in picture by name, a
// file as a shell reads it back (a space and a quote in its path kept), one of the page's none.
TEST_F(DatotekaSlike, SlikaUNaredbi) {
    Istrazivac i = istrazivacSlike();
    const ZapisPrograma& z = i.zapisi.at(0);
    EXPECT_EQ("sahovnica", z.vrednost(i));
    ASSERT_TRUE(z.postavi("polarna", i));
    EXPECT_EQ("polarna", z.vrednost(i));
    const auto s = kodiranaSlika(4);
    const std::string obicna = folder + "/a-1.png", cudna = folder + "/moja slika's.png";
    for (const std::string& p : {obicna, cudna})
        ASSERT_NE(0, stbi_write_png(p.c_str(), 4, 4, 4, s->pikseli.data(), 16));
    ASSERT_TRUE(z.postavi(obicna, i));
    EXPECT_EQ(obicna, z.vrednost(i));
    ASSERT_TRUE(z.postavi(cudna, i));
    EXPECT_EQ("'" + folder + "/moja slika'\\''s.png'", z.vrednost(i));
    EXPECT_FALSE(z.postavi(folder + "/nema.png", i));
    EXPECT_NE(std::string::npos, z.zasto(i).find("nema.png"));
    ASSERT_TRUE(postaviSlikuStrane(i, s));
    EXPECT_EQ("", z.vrednost(i));
}

}  // namespace
