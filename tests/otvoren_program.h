#pragma once

// A real program started on the X server with its window found and its first frame drawn.

#include "bez_naredbi.h"
#include "x_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

inline const char* const NASLOV = "Geometrija - prikaz zadatka";
constexpr Rgb POZADINA{230, 230, 204};
constexpr Rgb PLAVA{0, 0, 255};
constexpr Rgb CRVENA{255, 0, 0};
constexpr Rgb CRNA{0, 0, 0};
constexpr Rgb LJUBICASTA{128, 0, 128};  // the explorers' object
constexpr Rgb RUCKA{191, 0, 191};       // their handles, 3:1 against the background
// The explorers' names: the colour of their point darkened to 4.5:1 against the background.
constexpr Rgb IME_RUCKE{172, 0, 172};
constexpr Rgb IME_CRVENO{204, 0, 0};

// A program's name in the programs' folder, or a path of its own.
inline std::string putanja(const std::string& ime) {
    return ime.find('/') != std::string::npos ? ime : std::string(PROGRAMI_DIR) + "/" + ime;
}

class OtvorenProgram : public ::testing::Test {
protected:
    // naslov: the window's title in the language the arguments ask for.
    void otvori(const std::string& ime, const std::vector<std::string>& argumenti = {},
                const std::string& folder = "", const std::string& naslov = NASLOV) {
        ekran = &Ekran::jedini();
        ASSERT_TRUE(ekran->postoji());
        ASSERT_TRUE(ekran->bezProzora(naslov)) << "an earlier program's window is still open";
        program = std::make_unique<Program>(putanja(ime), argumenti, false, folder);
        prozor = ekran->nadji(program->pid(), naslov);
        ASSERT_NE(0u, prozor.id) << "no window; stderr: " << program->greske();
        ASSERT_TRUE(ekran->sacekajBoju(prozor, 2, 2, POZADINA)) << "no first frame";
    }

    // A picture after the frames that follow the last event have been drawn: the program
    // redraws all the time, so once it has caught up two pictures in a row are the same. A
    // loaded machine may take longer than the first pause; the wait is bounded.
    Slika slikaj() {
        ekran->sinhronizuj();
        spavaj(0.3);
        Slika s = ekran->slikaj(prozor);
        for (int i = 0; i < 40; ++i) {
            spavaj(0.15);
            Slika sledeca = ekran->slikaj(prozor);
            if (sledeca.razlika(s) == 0) break;
            s = std::move(sledeca);
        }
        return s;
    }

    // Waits until the window shows something else than od; false if it does not within the time.
    bool cekajPromenu(const Slika& od, double sekundi = 60) {
        const auto kraj = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundi);
        do {
            if (ekran->slikaj(prozor).razlika(od) != 0) return true;
            spavaj(0.05);
        } while (std::chrono::steady_clock::now() < kraj);
        return false;
    }

    // The key s, and the path of the file it says it wrote ("" if it says none).
    // The file the key s wrote, as the line that begins with rec says.
    std::string sacuvajSvg(const std::string& rec = "slika: ") {
        const std::size_t bilo = program->izlaz().size();
        ekran->taster("s");
        for (int i = 0; i < 6000 && program->izlaz().find(rec, bilo) == std::string::npos; ++i)
            spavaj(0.01);
        const std::string s = program->izlaz();
        const std::size_t i = s.find(rec, bilo);
        return i == std::string::npos ? ""
                                      : s.substr(i + rec.size(), s.find('\n', i) - i - rec.size());
    }

    // What it printed so far, the command lines left out.
    std::string izlaz() const { return bezNaredbi(program->izlaz()); }

    void TearDown() override {
        if (program && program->radi()) {
            ekran->zatvori(prozor);
            EXPECT_EQ(0, program->cekajKraj(60));
        }
        if (program) {
            EXPECT_EQ("", program->greske());
        }
    }

    Ekran* ekran = nullptr;
    std::unique_ptr<Program> program;
    Prozor prozor;
};
