// The native pictures the web pages are held against: a program's start view and the view
// after each of a right, a left and a middle drag (an explorer's handle drag before them),
// with the drags themselves, so that the browser test repeats exactly these.
//
//   referenca_slike DIR PROGRAM...
//
// writes DIR/PROGRAM-N.ppm (N = 0 for the start view, then one per drag), DIR/PROGRAM.txt
// (what it printed) and DIR/PROGRAM.json: its drags, in window pixels, and the arguments a
// program that moves by itself was started still with.

#include "opisi_programa.h"
#include "otvoren_program.h"
#include "pogled.h"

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

// A program with handles first drags its first handle with the left button, from where the start
// view draws it, 0.73 right and 0.41 up (a handle held to a curve follows as far as it may; no
// line of a grid lands on a pixel's edge, where two renderers may round apart).
std::vector<Prevlacenje> prevlacenjaZa(const std::string& ime) {
    const OpisPrograma& o = opisPrograma(ime);
    std::vector<Prevlacenje> p;
    if (!o.rucke.empty()) {
        const Pogled pogled{static_cast<float>(o.kamera[0]), static_cast<float>(o.kamera[1]),
                            static_cast<float>(o.kamera[2])};
        const RuckaPrograma& r = o.rucke.front();
        const Piksel a = pikselScene(pogled, r.x, r.y),
                     b = pikselScene(pogled, r.x + 0.73, r.y + 0.41);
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
    ASSERT_NO_FATAL_FAILURE(otvori(ime, opisPrograma(ime).mirno));
    int n = 0;
    slikaj().sacuvajPpm(putanjaSlike(ime, n++));
    for (const Prevlacenje& p : prevlacenjaZa(ime)) {
        ekran->prevuci(prozor, p.dugme, p.x0, p.y0, p.x1, p.y1, p.koraka);
        slikaj().sacuvajPpm(putanjaSlike(ime, n++));
    }
    ekran->zatvori(prozor);
    ASSERT_EQ(0, program->cekajKraj(60));
    std::ofstream(dir + "/" + ime + ".txt") << izlaz();
}

// A start view from given positions, which a page's address gives as its query:
// DIR/istrazi_krug-argumenti.ppm.
class Argumenti : public OtvorenProgram {};

TEST_F(Argumenti, IstraziKrugSaPolozajima) {
    ASSERT_NO_FATAL_FAILURE(otvori("istrazi_krug", {"C=4,4", "T=1,7"}));
    slikaj().sacuvajPpm(dir + "/istrazi_krug-argumenti.ppm");
}

// The picture as SVG for a given position, as the key s writes it in the folder it was started
// in: DIR/istrazi_pravu.svg, for the page's own to be held against.
TEST_F(Argumenti, IstraziPravuKaoSvg) {
    // The last run's, which the key would not write over.
    std::filesystem::remove(dir + "/istrazi_pravu.svg");
    ASSERT_NO_FATAL_FAILURE(otvori("istrazi_pravu", {"P=0.0001,5", "Q=0.0001,-5"}, dir));
    slikaj();
    ekran->mis(prozor, 1000, 690);
    EXPECT_EQ(dir + "/istrazi_pravu.svg", sacuvajSvg()) << program->izlaz();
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
    dir = std::filesystem::canonical(dir).string();  // as a program started there sees it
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
        for (const std::string& a : opisPrograma(ime).mirno) upit += (upit.empty() ? "" : "&") + a;
        json << R"(], "argumenti": ")" << upit << "\"}\n";
    }
    return RUN_ALL_TESTS();
}
