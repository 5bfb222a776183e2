// ./run.sh as a user goes through it. Its tour of every program on the X server: each window
// closed brings the next; a program that ends with an error (here its connection to the X server
// cut) is named in one line and the tour goes on; at the end the status is 1 and one line says how
// many could not start. And a program's help, which needs no display.

#include "x_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const NASLOV = "Geometrija - prikaz zadatka";

TEST(Obilazak, NeuspeliSeImenujeIObilazakIdeDalje) {
    Ekran& ekran = Ekran::jedini();
    ASSERT_TRUE(ekran.postoji());
    std::vector<std::string> programi;
    std::ifstream spisak(std::string(IZVOR_DIR) + "/zadaci/programi/programi.txt");
    for (std::string ime; spisak >> ime;) programi.push_back(ime);
    ASSERT_GT(programi.size(), 3u);
    const std::string neuspeli = programi[2];

    Program tura(std::string(IZVOR_DIR) + "/run.sh", {}, false, IZVOR_DIR);
    for (const std::string& ime : programi) {
        const Prozor p = ekran.nadji(0, NASLOV);
        ASSERT_NE(0u, p.id) << ime << ": no window; " << tura.greske();
        if (ime == neuspeli)
            ekran.prekiniVezu(p);
        else
            ekran.zatvori(p);
        ASSERT_TRUE(ekran.bezProzora(NASLOV)) << ime << ": its window stays";
    }
    ASSERT_EQ(1, tura.cekajKraj(120)) << tura.greske();

    const std::string g = tura.greske();
    for (const std::string& ime : programi)
        EXPECT_NE(std::string::npos, g.find("run.sh: " + ime + "\n")) << ime << " not shown:\n"
                                                                      << g;
    EXPECT_NE(std::string::npos,
              g.find("run.sh: " + neuspeli + " could not start (status 1); on to the next\n"))
        << g;
    std::size_t nisu = 0;
    for (std::size_t i = g.find("could not start (status"); i != std::string::npos;
         i = g.find("could not start (status", i + 1))
        ++nisu;
    EXPECT_EQ(1u, nisu) << g;
    const std::string kraj = "run.sh: 1 of " + std::to_string(programi.size()) +
                             " programs could not start: " + neuspeli + "\n";
    ASSERT_GE(g.size(), kraj.size());
    EXPECT_EQ(kraj, g.substr(g.size() - kraj.size())) << g;
}

}  // namespace

// A program's help needs no display, through run.sh as without it.
TEST(Obilazak, PomocBezEkrana) {
    for (const char* ime : {"istrazi_krug", "tacka_u_krugu"}) {
        Program p(std::string(IZVOR_DIR) + "/run.sh", {ime, "--help"}, true, IZVOR_DIR);
        ASSERT_EQ(0, p.cekajKraj(120)) << p.greske();
        EXPECT_EQ(0u, p.izlaz().find(std::string("upotreba: ") + ime + " ")) << p.izlaz();
        EXPECT_EQ("", p.greske());
    }
}
