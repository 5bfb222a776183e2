// A bounded storm of mouse and window events on one real program: presses and releases of all
// three buttons and the wheel, drags of random length in and out of the window, resizes down
// to a single pixel. Afterwards the program must still run, still redraw (a final resize shows
// the start view again; an explorer's scene may have moved) and end cleanly with nothing on
// stderr, so no sanitizer report.
//
//   oluja PROGRAM EVENTS
//
// It prints the program's resident memory after start-up and after the storm, a figure for
// scripts/soak.sh, not a check: the GL driver's own buffers grow with resizes.

#include "opisi_programa.h"
#include "otvoren_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

std::string ime;
long dogadjaja = 0;

long rezidentnaKiB(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string red;
    while (std::getline(f, red)) {
        if (red.rfind("VmRSS:", 0) == 0) return std::stol(red.substr(6));
    }
    return -1;
}

class Oluja : public OtvorenProgram {};

// At rest, started still, a program with handles draws no frame: it uses next to no processor
// time in a second (a frame costs milliseconds, a redrawing window uses most of a core). The
// design's case programs redraw continuously, and keep doing so.
TEST_F(Oluja, MirujeKadaSeNistaNeMenja) {
    ASSERT_NO_FATAL_FAILURE(otvori(ime, opisPrograma(ime).mirno));
    slikaj();
    if (opisPrograma(ime).grupa == "slucaj") {
        EXPECT_TRUE(radiNaProcesoru(program->pid(), 0.2));
        return;
    }
    const double procesor = procesorZa(program->pid(), 1);
    EXPECT_GE(procesor, 0);
    EXPECT_LE(procesor, 0.05) << ime << " redraws at rest";
}

TEST_F(Oluja, ProgramIzdrzava) {
    ASSERT_NO_FATAL_FAILURE(otvori(ime, opisPrograma(ime).mirno));
    const Slika pocetna = slikaj();
    const long memorijaPre = rezidentnaKiB(program->pid());

    std::mt19937 slucaj(20261222);
    auto izmedju = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(slucaj); };
    long poslato = 0;
    while (poslato < dogadjaja) {
        const int vrsta = izmedju(0, 9);
        if (vrsta == 0) {  // a resize, sometimes to almost nothing
            const bool sicusno = izmedju(0, 2) == 0;
            ekran->promeniVelicinu(prozor, sicusno ? izmedju(1, 4) : izmedju(50, 1400),
                                   sicusno ? izmedju(1, 4) : izmedju(50, 1000));
            poslato += 1;
        } else if (vrsta == 1) {  // wheel clicks: buttons 4 and 5
            ekran->mis(prozor, izmedju(0, 1023), izmedju(0, 699));
            ekran->dugme(izmedju(4, 5), true);
            ekran->dugme(izmedju(4, 5), false);
            poslato += 3;
        } else if (vrsta == 2) {  // two buttons held together
            ekran->mis(prozor, izmedju(0, 1023), izmedju(0, 699));
            ekran->dugme(1, true);
            const int koraka = izmedju(1, 15);
            ekran->prevuci(prozor, 3, izmedju(-200, 1200), izmedju(-200, 900), izmedju(-200, 1200),
                           izmedju(-200, 900), koraka);
            ekran->dugme(1, false);
            poslato += koraka + 5;
        } else {  // one drag, in and out of the window
            const int koraka = izmedju(1, 30);
            ekran->prevuci(prozor, izmedju(1, 3), izmedju(-200, 1200), izmedju(-200, 900),
                           izmedju(-200, 1200), izmedju(-200, 900), koraka);
            poslato += koraka + 3;
        }
        ASSERT_TRUE(program->radi()) << "ended during the storm: " << program->greske();
    }

    ekran->promeniVelicinu(prozor, 1024, 700);
    // Drawn at its size again: the picture is whole and has stopped changing.
    Slika kraj = slikaj();
    for (int i = 0; i < 6000 && kraj.sirina != 1024; ++i) {
        spavaj(0.01);
        kraj = slikaj();
    }
    ASSERT_TRUE(program->radi()) << program->greske();
    if (!opisPrograma(ime).rucke.empty()) {
        // A drag that starts on a handle moves the object: the scene is not the start scene
        // any more, but the frame is still drawn (the circle of inversion, or the object where
        // the figure inverts in circles of its own).
        long pozadine = 0, figure = 0;
        for (const Rgb& p : kraj.pikseli) {
            if (p == POZADINA) ++pozadine;
            if (p == PLAVA || p == LJUBICASTA) ++figure;
        }
        EXPECT_GT(pozadine, static_cast<long>(kraj.pikseli.size()) / 2);
        EXPECT_GT(figure, 0);
    } else {
        EXPECT_EQ(0, kraj.razlika(pocetna)) << "the final resize does not show the start view";
    }
    const long memorijaPosle = rezidentnaKiB(program->pid());
    std::cout << "oluja " << ime << ": " << poslato << " events, resident " << memorijaPre
              << " KiB after start-up, " << memorijaPosle << " KiB after the storm ("
              << memorijaPosle - memorijaPre << " KiB more)\n";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        std::cerr << "usage: oluja PROGRAM EVENTS\n";
        return 2;
    }
    ime = argv[1];
    dogadjaja = std::stol(argv[2]);
    return RUN_ALL_TESTS();
}
