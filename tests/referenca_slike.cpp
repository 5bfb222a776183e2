// The native pictures the web pages are held against: a program's start view and the view
// after each of a right, a left and a middle drag (an explorer's handle drag before them),
// with the drags themselves, so that the browser test repeats exactly these.
//
//   referenca_slike DIR PROGRAM...
//
// writes DIR/PROGRAM-N.ppm (N = 0 for the start view, then one per drag), DIR/PROGRAM.txt
// (what it printed) and DIR/PROGRAM.json: its drags, in window pixels, and the arguments a
// program that moves by itself was started still with.

#include "otvoren_program.h"
#include "pogled.h"
#include "programi_sa_ruckama.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string dir;
std::vector<std::string> programi;

struct Prevlacenje {
    int dugme, x0, y0, x1, y1, koraka;
};

// A right turn, a pan, then a zoom out: each acts on what the one before left.
const std::vector<Prevlacenje> PREVLACENJA = {
    {3, 300, 600, 400, 600, 20},
    {1, 200, 200, 400, 200, 20},
    {2, 500, 200, 500, 410, 21},
};

// A program with handles first drags one with the left button, from where the start view draws
// it.
std::vector<Prevlacenje> prevlacenjaZa(const std::string& ime) {
    struct Rucka {
        const char* ime;
        Pogled pogled;
        double x0, y0, x1, y1;
    };
    const Rucka rucke[] = {
        {"istrazi_tacku", {0, 0, 10}, 3, 3, 4, 0},
        {"istrazi_pravu", {-0.5f, 0.25f, 11}, 0, 5.5, 1, 3},
        {"istrazi_krug", {3, 3, 16}, 11, 8, 6, 4},
        {"inverzija_mreze", {0, 0, 12}, 1, 0, 1.6, 0.3},
        {"poselje_lipkin", {0, -3.625f, 23.894299f}, 0, -4, 1.5, -3.3},
        {"papusov_lanac", {2.5f, 0, 15}, 6, 0, 4, 0.2},
        {"stajnerov_lanac", {2.5f, 0, 15}, 7, 2, 5.5, 0.5},
    };
    std::vector<Prevlacenje> p;
    for (const Rucka& r : rucke) {
        if (ime != r.ime) continue;
        const Piksel a = pikselScene(r.pogled, r.x0, r.y0), b = pikselScene(r.pogled, r.x1, r.y1);
        p.push_back({1, a.x, a.y, b.x, b.y, 20});
    }
    p.insert(p.end(), PREVLACENJA.begin(), PREVLACENJA.end());
    return p;
}

std::string putanjaSlike(const std::string& ime, int n) {
    std::string putanja = dir;
    putanja += '/';
    putanja += ime;
    putanja += '-';
    putanja += std::to_string(n);
    putanja += ".ppm";
    return putanja;
}

class Referenca : public OtvorenProgram, public ::testing::WithParamInterface<std::string> {};

TEST_P(Referenca, Slike) {
    const std::string& ime = GetParam();
    ASSERT_NO_FATAL_FAILURE(otvori(ime, mirnoNaPocetku(ime)));
    int n = 0;
    slikaj().sacuvajPpm(putanjaSlike(ime, n++));
    for (const Prevlacenje& p : prevlacenjaZa(ime)) {
        ekran->prevuci(prozor, p.dugme, p.x0, p.y0, p.x1, p.y1, p.koraka);
        slikaj().sacuvajPpm(putanjaSlike(ime, n++));
    }
    ekran->zatvori(prozor);
    ASSERT_EQ(0, program->cekajKraj(5));
    std::ofstream(dir + "/" + ime + ".txt") << program->izlaz();
}

// A start view from given positions, which a page's address gives as its query:
// DIR/istrazi_krug-argumenti.ppm.
class Argumenti : public OtvorenProgram {};

TEST_F(Argumenti, IstraziKrugSaPolozajima) {
    ASSERT_NO_FATAL_FAILURE(otvori("istrazi_krug", {"C=4,4", "T=1,7"}));
    slikaj().sacuvajPpm(dir + "/istrazi_krug-argumenti.ppm");
}

INSTANTIATE_TEST_SUITE_P(Programi, Referenca, ::testing::ValuesIn(programi),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace

int main(int argc, char** argv) {
    // The programs first: the parameters are read when GoogleTest starts.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--gtest", 0) == 0) continue;
        if (dir.empty()) {
            dir = a;
        } else {
            programi.push_back(a);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (programi.empty()) {
        std::cerr << "usage: referenca_slike DIR PROGRAM...\n";
        return 2;
    }
    std::filesystem::create_directories(dir);
    for (const std::string& ime : programi) {
        std::ofstream json(std::filesystem::path(dir) / (ime + ".json"));
        json << R"({"prevlacenja": [)";
        const auto prevlacenja = prevlacenjaZa(ime);
        for (std::size_t j = 0; j < prevlacenja.size(); ++j) {
            const Prevlacenje& p = prevlacenja[j];
            json << (j == 0 ? "" : ", ") << R"({"dugme": )" << p.dugme << R"(, "x0": )" << p.x0
                 << R"(, "y0": )" << p.y0 << R"(, "x1": )" << p.x1 << R"(, "y1": )" << p.y1
                 << R"(, "koraka": )" << p.koraka << "}";
        }
        // The arguments it was started with, for the page's address.
        std::string upit;
        for (const std::string& a : mirnoNaPocetku(ime)) upit += (upit.empty() ? "" : "&") + a;
        json << R"(], "argumenti": ")" << upit << "\"}\n";
    }
    return RUN_ALL_TESTS();
}
