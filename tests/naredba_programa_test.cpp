// The command line a window prints ("naredba: PROG ...") after what a teacher does to the screen:
// a pan, a zoom, a turn, a pause, a count, a step. The programs with handles print it once the
// change has rested, one fresh line; the case programs only at the key v, so that their console
// holds their statement alone. Started again with the last line, a program draws the same
// picture, pixel for pixel; at the start view the line names no view, as a fresh start has none.

#include "otvoren_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int LEVO = 1, SREDNJE = 2, DESNO = 3;

using Korak = std::function<void(Ekran&, const Prozor&)>;

// Steps, each of which changes the screen and so prints a line before the next.
struct Radnja {
    const char* ime;
    const char* program;
    std::vector<Korak> koraci;
    const char* deo;  // what the last line must hold
    bool pogled;      // whether it names a view (POGLED=)
    bool naZahtev;    // a case program: the line comes at the key v after each step
};

void PrintTo(const Radnja& r, std::ostream* o) { *o << r.program << " " << r.ime; }

Korak vuci(int dugme, int x0, int y0, int x1, int y1) {
    return [=](Ekran& e, const Prozor& p) { e.prevuci(p, dugme, x0, y0, x1, y1, 20); };
}

Korak taster(const char* ime) {
    return [=](Ekran& e, const Prozor& p) {
        e.mis(p, 1000, 690);
        e.taster(ime);
    };
}

const std::vector<Radnja> RADNJE = {
    {"okret", "istrazi_krug", {vuci(DESNO, 300, 600, 420, 640)}, " POGLED=", true, false},
    {"pomak_zum_okret",
     "prava_van_kruga",
     {vuci(LEVO, 100, 600, 300, 560), vuci(SREDNJE, 500, 500, 500, 420),
      vuci(DESNO, 300, 600, 420, 640)},
     "prava_van_kruga POGLED=",
     true,
     true},
    {"zum",
     "tacka_u_krugu",
     {vuci(SREDNJE, 500, 500, 500, 600)},
     "tacka_u_krugu POGLED=",
     true,
     true},
    {"pomak_pa_pocetni",
     "tacka_van_kruga",
     {vuci(LEVO, 100, 600, 300, 560), taster("r")},
     "tacka_van_kruga",
     false,
     true},
    {"vise_pa_stani",
     "stajnerov_lanac",
     {taster("plus"), taster("plus"), taster("space")},
     " KRECE=0 ",
     true,
     false},
    {"stani", "poselje_lipkin", {taster("space")}, " TRAG=", true, false},
    {"korak", "konstrukcija_kruga", {taster("n"), taster("n")}, " KORAK=3 ", true, false},
    {"pomak_pa_pocetni",
     "istrazi_pravu",
     {vuci(LEVO, 100, 600, 300, 560), taster("r")},
     "istrazi_pravu P=",
     false,
     false},
};

class SaNaredbama : public OtvorenProgram {
protected:
    // The command lines printed after the first `od` characters, as their arguments.
    std::vector<std::string> naredbe(std::size_t od) {
        std::vector<std::string> n;
        const std::string s = program->izlaz();
        const std::string oznaka = "naredba: ";
        for (std::size_t i = s.find(oznaka, od); i != std::string::npos;
             i = s.find(oznaka, i + 1)) {
            const std::size_t kraj = s.find('\n', i);
            if (kraj == std::string::npos) break;
            n.push_back(s.substr(i + oznaka.size(), kraj - i - oznaka.size()));
        }
        return n;
    }

    // Waits until the output has held at least `barem` command lines, and as many, for a good
    // while (five times the rest after which a line comes): the change has rested and no
    // further line follows.
    std::vector<std::string> cekajMirne(std::size_t od, std::size_t barem = 1) {
        std::vector<std::string> n = naredbe(od);
        int mirno = 0;
        for (int i = 0; i < 6000 && mirno < 150; ++i) {
            spavaj(0.01);
            const std::vector<std::string> sada = naredbe(od);
            mirno = sada.size() >= barem && sada.size() == n.size() ? mirno + 1 : 0;
            n = sada;
        }
        return n;
    }
};

class NaredbaPrograma : public SaNaredbama, public ::testing::WithParamInterface<Radnja> {};

TEST_P(NaredbaPrograma, PoslednjaVracaIstuSliku) {
    const Radnja& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(otvori(r.program));
    slikaj();
    std::string naredba;
    for (const Korak& k : r.koraci) {
        const std::size_t bilo = program->izlaz().size();
        k(*ekran, prozor);
        if (r.naZahtev) taster("v")(*ekran, prozor);
        const std::vector<std::string> n = cekajMirne(bilo);
        ASSERT_FALSE(n.empty()) << "no command line after a step of " << r.ime;
        naredba = n.back();
    }
    EXPECT_NE(std::string::npos, naredba.find(r.deo)) << naredba;
    EXPECT_EQ(r.pogled, naredba.find("POGLED=") != std::string::npos) << naredba;
    ekran->taster("Escape");  // no handle ringed as selected, as in a new window
    const Slika prva = slikaj();
    ekran->zatvori(prozor);
    ASSERT_EQ(0, program->cekajKraj(60));

    std::vector<std::string> argumenti;
    const std::size_t razmak = naredba.find(' ');
    for (std::size_t k = razmak == std::string::npos ? naredba.size() : razmak + 1, j;
         k < naredba.size(); k = j + 1) {
        j = std::min(naredba.find(' ', k), naredba.size());
        argumenti.push_back(naredba.substr(k, j - k));
    }
    ASSERT_NO_FATAL_FAILURE(otvori(r.program, argumenti));
    EXPECT_EQ(0, slikaj().razlika(prva)) << naredba;
}

INSTANTIATE_TEST_SUITE_P(Radnje, NaredbaPrograma, ::testing::ValuesIn(RADNJE), [](const auto& i) {
    return std::string(i.param.program) + "_" + i.param.ime;
});

// A case program's console holds its statement alone, whatever the mouse does (each of its drags,
// left and right held together) and after a resize; the key v prints the command line: after the
// resize (the start view at the new size) one that names no view, after a drag one that does.
class KonzolaSlucaja : public SaNaredbama, public ::testing::WithParamInterface<const char*> {};

TEST_P(KonzolaSlucaja, SamoTekstDokSeNeTrazi) {
    const std::string ime = GetParam();
    ASSERT_NO_FATAL_FAILURE(otvori(ime));
    const std::string tekst = program->izlaz();
    ASSERT_EQ(1, std::count(tekst.begin(), tekst.end(), '\n')) << tekst;
    ASSERT_EQ('\n', tekst.back()) << tekst;
    vuci(LEVO, 100, 600, 300, 560)(*ekran, prozor);
    vuci(DESNO, 300, 600, 420, 640)(*ekran, prozor);
    vuci(SREDNJE, 500, 500, 500, 420)(*ekran, prozor);
    ekran->mis(prozor, 500, 300);
    ekran->dugme(LEVO, true);
    ekran->dugme(DESNO, true);
    for (int i = 1; i <= 20; ++i) ekran->mis(prozor, 500, 300 + 5 * i);
    ekran->dugme(DESNO, false);
    ekran->dugme(LEVO, false);
    ekran->promeniVelicinu(prozor, 800, 600);
    slikaj();
    EXPECT_EQ(tekst, program->izlaz()) << "more than the statement";

    // The key goes to the window under the pointer: inside the smaller window.
    ekran->mis(prozor, 400, 300);
    ekran->taster("v");
    ASSERT_EQ(1u, cekajMirne(tekst.size()).size());
    EXPECT_EQ(tekst + "naredba: " + ime + "\n", program->izlaz());
    const std::size_t bilo = program->izlaz().size();
    vuci(LEVO, 100, 500, 200, 450)(*ekran, prozor);
    ekran->taster("v", true);
    const std::vector<std::string> n = cekajMirne(bilo);
    ASSERT_EQ(1u, n.size());
    EXPECT_EQ(0u, n[0].find(ime + " POGLED=800,600,")) << n[0];
}

INSTANTIATE_TEST_SUITE_P(Slucajevi, KonzolaSlucaja,
                         ::testing::Values("prava_van_kruga", "prava_kroz_centar",
                                           "prava_kroz_krug", "krug_van_kruga", "tacka_u_centru",
                                           "tacka_na_kruznici", "tacka_u_krugu", "tacka_van_kruga",
                                           "prava_dodiruje_krug", "krug_kroz_centar",
                                           "krug_sece_krug", "krug_ortogonalan"),
                         [](const auto& i) { return std::string(i.param); });

// A drag prints nothing while it lasts and one line once it is let go; keys that change
// nothing on the screen print none.
TEST_F(SaNaredbama, JedanRedPoPromeniNijedanBezNje) {
    ASSERT_NO_FATAL_FAILURE(otvori("istrazi_tacku"));
    slikaj();
    std::size_t bilo = program->izlaz().size();
    const Slika pre = slikaj();
    ekran->mis(prozor, 100, 600);
    ekran->dugme(LEVO, true);
    for (int i = 1; i <= 40; ++i) ekran->mis(prozor, 100 + 5 * i, 600 - 2 * i);
    ASSERT_TRUE(cekajPromenu(pre)) << "the drag did not pan";
    EXPECT_TRUE(cekajMirne(bilo, 0).empty()) << "a line while the button is held";
    ekran->dugme(LEVO, false);
    EXPECT_EQ(1u, cekajMirne(bilo).size());

    bilo = program->izlaz().size();
    taster("Escape")(*ekran, prozor);  // nothing selected
    taster("q")(*ekran, prozor);       // a key of no use
    ekran->sinhronizuj();
    EXPECT_TRUE(cekajMirne(bilo, 0).empty()) << program->izlaz().substr(bilo);
}

}  // namespace
