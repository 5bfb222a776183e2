// Start positions from the command line: what is read, what is refused and how it is said, and
// the arguments written back that read back as the same positions.

#include "argumenti.h"
#include "bitovi.h"
#include "zadat_pogled.h"
#include "zapis_brojeva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Feeds literal argument strings to the reader, the writer, the splitter and the usage text, and
// compares the results with exact expectations. Floats are compared by their bits and error
// messages by how they begin, so a message may go on after the checked part. Names and positions
// travel as two parallel lists matched by index. The reader fills the caller's list in place,
// which is why tests start from a fresh copy of the shared start positions. The later tests close
// the circle: what was written as text is split, read again and must give the same bits.
const std::vector<std::string> IMENA = {"C", "T"};
// Same order as IMENA: C starts at 8,8 and T at 11,8. The values differ in x, so a mix-up of the
// two shows.
const std::vector<Tacka> POCETNE = {Tacka(8, 8), Tacka(11, 8)};

TEST(Argumenti, ProcitaniSuZaokruzeniJednom) {
    std::vector<Tacka> r = POCETNE;
    std::string greska;
    ASSERT_TRUE(procitajPolozaje({"C=4,4", "T=0.1,-1e-3"}, IMENA, r, greska)) << greska;
    EXPECT_BITS(4.0f, r[0].x);
    EXPECT_BITS(4.0f, r[0].y);
    EXPECT_BITS(jednostruko(0.1), r[1].x);
    EXPECT_BITS(jednostruko(-1e-3), r[1].y);
    EXPECT_BITS(0.0f, r[1].z);

    r = POCETNE;  // one left out keeps its place
    ASSERT_TRUE(procitajPolozaje({"T=1,7"}, IMENA, r, greska));
    EXPECT_BITS(8.0f, r[0].x);
    EXPECT_BITS(7.0f, r[1].y);
    // No arguments at all is a success, not an error.
    ASSERT_TRUE(procitajPolozaje({}, IMENA, r, greska));
    // The limit is inclusive; the table of refusals below has -1000000.5, just past it.
    ASSERT_TRUE(procitajPolozaje({"C=-1000000,1000000"}, IMENA, r, greska));  // the bound itself
    // A sign, a point anywhere, an exponent; 0 itself, and the smallest values single precision
    // holds.
    ASSERT_TRUE(procitajPolozaje({"C=+5,-.5", "T=5.,1E-3"}, IMENA, r, greska)) << greska;
    EXPECT_BITS(5.0f, r[0].x);
    EXPECT_BITS(-0.5f, r[0].y);
    EXPECT_BITS(5.0f, r[1].x);
    // A written zero is accepted even with a sign and an exponent, while 1e-45 must not become 0:
    // it rounds to the smallest subnormal float, about 1.4e-45.
    ASSERT_TRUE(procitajPolozaje({"C=0,-0.0e5", "T=1e-45,1e-40"}, IMENA, r, greska)) << greska;
    EXPECT_BITS(0.0f, r[0].x);
    EXPECT_NE(0.0f, r[1].x);
    std::vector<int> iz;
    ASSERT_TRUE(procitajPolozaje({"T=1,2"}, IMENA, r, greska, &iz));
    // One entry for each name, in the order of IMENA: C was not given, so -1, and T came from
    // argument 0.
    EXPECT_EQ((std::vector<int>{-1, 0}), iz);
    // And each given position as its decimals name it, in double; none for one not given.
    std::vector<TacnaTacka> tacni;
    ASSERT_TRUE(
        procitajPolozaje({"T=4.00012,-3.00009"}, IMENA, r, greska, nullptr, nullptr, &tacni));
    ASSERT_EQ(2u, tacni.size());
    // NaN marks a name that was not given, so the list keeps its length and indices.
    EXPECT_TRUE(std::isnan(tacni[0].x));
    // Exact equality in double: 4.00012 has no exact float, so a value that had passed through
    // single precision would fail here.
    EXPECT_EQ(4.00012, tacni[1].x);
    EXPECT_EQ(-3.00009, tacni[1].y);
    EXPECT_BITS(jednostruko(4.00012), r[1].x);
}

// A refusal is one line whatever the argument holds; a program without positions says so.
TEST(Argumenti, PorukaUJednomRedu) {
    std::vector<Tacka> r = POCETNE;
    std::string greska;
    EXPECT_FALSE(procitajPolozaje({"C=1,\n2\x01\x7f"}, IMENA, r, greska));
    EXPECT_FALSE(procitajPolozaje({std::string("C=1\n,2\t\x01\x7f\r")}, IMENA, r, greska));
    EXPECT_EQ(std::string::npos, greska.find('\n'));
    // The newline belongs to the first number, so '1\n' is what gets refused. Both the quoted
    // argument and the quoted number show control characters as escapes, with \x and two digits
    // where no short form is used.
    EXPECT_EQ(0u, greska.find("argument 'C=1\\n,2\\t\\x01\\x7f\\r': "
                              "'1\\n' nije broj;"))
        << greska;
    std::vector<Tacka> nijedna;
    EXPECT_FALSE(procitajPolozaje({"A=1,1"}, {}, nijedna, greska));
    EXPECT_EQ(0u, greska.find("argument 'A=1,1': ovaj program nema polozaja koji se zadaju; "
                              "dozvoljeno: samo opcije GLUT-a"))
        << greska;
    EXPECT_TRUE(procitajPolozaje({}, {}, nijedna, greska));
    EXPECT_EQ(0u, uputstvo("tacka_u_krugu", {}, {})
                      .find("upotreba: tacka_u_krugu [opcije GLUT-a] [POGLED=...]\n"));
}

TEST(Argumenti, LosiSeOdbijajuSaRazlogom) {
    const struct {
        // The argument at fault must be the last one, because the loop builds the expected message
        // from back().
        std::vector<std::string> argumenti;
        // Only the beginning of the reason, compared right after the quoted argument.
        const char* razlog;
    } slucajevi[] = {
        {{"X=1,2"}, "nema tacke X"},
        {{"=1,2"}, "nema tacke bez imena"},
        {{"C"}, "nije oblika IME=x,y"},
        {{"C=4"}, "treba tacno dva broja"},
        {{"C=1,2,3"}, "treba tacno dva broja"},
        {{"C=a,2"}, "'a' nije broj"},
        {{"C=1,"}, "'' nije broj"},
        {{"C= 1,2"}, "' 1' nije broj"},
        {{"C=1x,2"}, "'1x' nije broj"},
        {{"C=inf,2"}, "'inf' nije broj"},
        {{"C=1,nan"}, "'nan' nije broj"},
        {{"C=0X10,0x1p3"}, "'0X10' nije broj"},  // plain decimals only
        {{"C=1,0x1p3"}, "'0x1p3' nije broj"},
        {{"C=1e,2"}, "'1e' nije broj"},
        {{"C=.,2"}, "'.' nije broj"},
        {{"C=1,2 "}, "'2 ' nije broj"},
        {{"C=1e7,0"}, "1e7 je preveliko"},
        {{"C=1e400,0"}, "1e400 je preveliko"},
        {{"T=0,-1000000.5"}, "-1000000.5 je preveliko"},
        // Rounded to 0 in single precision: refused rather than changed.
        {{"C=1e-400,0"}, "1e-400 je premalo: u jednostrukoj preciznosti bilo bi 0"},
        {{"C=0,-1e-46"}, "-1e-46 je premalo: u jednostrukoj preciznosti bilo bi 0"},
        {{"C=1,2", "T=3,4", "C=5,6"}, "C je vec zadata"},
        // Dash arguments that are not GLUT's options, after GLUT's options end.
        {{"-5,3"}, "nije ni opcija GLUT-a ni polozaj IME=x,y"},
        {{"-h"}, "nije ni opcija GLUT-a ni polozaj IME=x,y"},
        {{"--"}, "nije ni opcija GLUT-a ni polozaj IME=x,y"},
        {{"C=1,1", "--help"}, "--help se daje sam"},
    };
    for (const auto& s : slucajevi) {
        std::vector<Tacka> r = POCETNE;
        std::string greska;
        EXPECT_FALSE(procitajPolozaje(s.argumenti, IMENA, r, greska)) << s.razlog;
        // The argument, why, and what is allowed, in one line; the positions as they were.
        const std::string& los = s.argumenti.back();
        EXPECT_EQ(0u, greska.find("argument '" + los + "': " + s.razlog)) << greska;
        EXPECT_NE(
            std::string::npos,
            greska.find("dozvoljeno: C=x,y T=x,y (brojevi do 1000000 po apsolutnoj vrednosti)"))
            << greska;
        EXPECT_EQ(std::string::npos, greska.find('\n'));
        // Nothing may be stored until all arguments are accepted. With C=1,2 T=3,4 C=5,6 the first
        // two are good, yet x must still be 8 and 11, not 1 and 3.
        EXPECT_BITS(8.0f, r[0].x);
        EXPECT_BITS(11.0f, r[1].x);
    }
}

TEST(Argumenti, ZapisanoSeCitaIsto) {
    const std::vector<Tacka> r = {Tacka(4, 4), Tacka(1, 7)};
    EXPECT_EQ("C=4,4 T=1,7", argumentiZa(IMENA, r));
    // Values that are hard to write briefly: fractions without a finite binary form, a negative
    // zero whose sign only the bit comparison sees, and a float just inside the limit of 1000000.
    const std::vector<Tacka> cudni = {Tacka(0.1f, 1.0f / 3), Tacka(-0.0f, 1e-7f),
                                      Tacka(123456.789f, -999999.94f)};
    const std::vector<std::string> imena = {"A", "B", "C"};
    std::vector<std::string> argumenti;
    const std::string s = argumentiZa(imena, cudni);
    for (std::size_t i = 0, j; i < s.size(); i = j + 1) {
        // The end of the word, or of the string when no space is left. For "C=4,4 T=1,7" the words
        // are 0 to 5 and 6 to 11; then i becomes 12 and the loop ends.
        j = std::min(s.find(' ', i), s.size());
        argumenti.push_back(s.substr(i, j - i));
    }
    std::vector<Tacka> procitano(3);
    std::string greska;
    ASSERT_TRUE(procitajPolozaje(argumenti, imena, procitano, greska)) << s << ": " << greska;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_BITS(cudni[i].x, procitano[i].x) << s;
        EXPECT_BITS(cudni[i].y, procitano[i].y) << s;
    }
}

TEST(Argumenti, GlutoveOpcijeIduGlutu) {
    char ime[] = "istrazi_krug", d[] = "-display", ekran[] = ":1", sinh[] = "-sync", c[] = "C=4,4",
         t[] = "T=1,7", g[] = "-geometry", velicina[] = "640x480+0+0", crta[] = "-5,3";
    // Laid out as main receives it: the count passed below leaves out the closing null pointer.
    char* argv[] = {ime, d, ekran, sinh, c, t, nullptr};
    PodeljeniArgumenti p = podeliArgumente(6, argv);
    // The program's name, -display, its value :1 and -sync; the value must stay behind its option.
    ASSERT_EQ(4u, p.glut.size());
    EXPECT_EQ(ekran, p.glut[2]);
    EXPECT_EQ((std::vector<std::string>{"C=4,4", "T=1,7"}), p.nasi);
    EXPECT_FALSE(p.geometrija);
    EXPECT_EQ("", p.greska);
    // -geometry with its value; GLUT's options end at the first that is not one.
    char* saGeometrijom[] = {ime, g, velicina, crta, sinh, nullptr};
    p = podeliArgumente(5, saGeometrijom);
    EXPECT_EQ(3u, p.glut.size());
    EXPECT_TRUE(p.geometrija);
    // Here -sync is ours, although the first case gave it to GLUT, because -5,3 before it has
    // already ended GLUT's options.
    EXPECT_EQ((std::vector<std::string>{"-5,3", "-sync"}), p.nasi);
    // A value missing at the end.
    for (char* bez : {d, g}) {
        // The option that needs a value stands last, so there is nothing after it to take.
        char* argv2[] = {ime, sinh, bez, nullptr};
        p = podeliArgumente(3, argv2);
        EXPECT_EQ(0u, p.greska.find(std::string("argument '") + bez +
                                    "': nedostaje mu vrednost; "
                                    "opcije GLUT-a: -display EKRAN"))
            << p.greska;
        EXPECT_TRUE(p.nasi.empty());
    }
    char pomoc[] = "--help";
    char* samo[] = {ime, pomoc, nullptr};
    EXPECT_EQ(std::vector<std::string>{"--help"}, podeliArgumente(2, samo).nasi);
    const std::string u = uputstvo("istrazi_krug", IMENA, POCETNE);
    EXPECT_EQ(0u, u.find("upotreba: istrazi_krug [opcije GLUT-a] [C=x,y T=x,y"));
    EXPECT_NE(std::string::npos, u.find("pocetni polozaji: C=8,8 T=11,8\n"));
}

// A view written for a link reads back as the same floats; a bad one is refused with why.
TEST(Argumenti, PogledSeCitaIsto) {
    ZadatPogled p;
    p.sirina = 1024;
    p.visina = 700;
    p.kamera[0] = 0.1f;
    p.kamera[1] = -3;
    p.kamera[2] = 1.0f / 3;
    for (int k = 0; k < 16; ++k) p.projekcija[k] = static_cast<float>(std::sin(k + 0.5)) * 1e3f;
    // Replaces the last element with one far smaller than the rest, so the text must carry the
    // exponent as well as the digits.
    p.projekcija[15] = 1e-30f;
    const std::string zapis = zapisiPogled(p);
    // Without spaces the view stays a single argument on a command line.
    EXPECT_EQ(std::string::npos, zapis.find(' '));
    ZadatPogled q;
    std::string zasto;
    ASSERT_TRUE(procitajZadatPogled(zapis, q, zasto)) << zasto;
    EXPECT_EQ(1024, q.sirina);
    EXPECT_EQ(700, q.visina);
    for (int k = 0; k < 3; ++k) EXPECT_BITS(p.kamera[k], q.kamera[k]);
    for (int k = 0; k < 16; ++k) EXPECT_BITS(p.projekcija[k], q.projekcija[k]);
    EXPECT_EQ("10", kratakZapis(10));  // plain where that is no longer
    EXPECT_EQ("1e+10", kratakZapis(1e10f));
    // The view has 21 numbers: 2 for the size, 3 for the camera and 16 for the projection. Cutting
    // at the first comma replaces only the width and keeps the count right, so the refusal must
    // come from the value itself; 1e39 is above the largest float, about 3.4e38.
    for (const auto& [tekst, razlog] : std::vector<std::pair<std::string, std::string>>{
             {"1,2,3", "treba tacno 21 broj"},
             {zapis + ",1", "treba tacno 21 broj"},
             {"0" + zapis.substr(zapis.find(',')), "sirina i visina su celi brojevi"},
             {"10.5" + zapis.substr(zapis.find(',')), "sirina i visina su celi brojevi"},
             {"nan" + zapis.substr(zapis.find(',')), "'nan' nije broj"},
             {"1e39" + zapis.substr(zapis.find(',')), "1e39 nije konacan broj"},
         }) {
        EXPECT_FALSE(procitajZadatPogled(tekst, q, zasto)) << tekst;
        EXPECT_EQ(0u, zasto.find(razlog)) << zasto;
    }
}

}  // namespace
