// The language of the texts: the catalogues compiled in give exactly their PO files' entries, a
// noun takes the form its language's rule picks, a text a catalogue lacks stays Serbian, and
// the command line chooses the language before anything is said.

#include "jezik.h"
#include "argumenti.h"
#include "katalog.h"
#include "mnozina.h"
#include "po_datoteka.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test leaves the language as the rest of the tests expect it: Serbian.
class Jezik : public ::testing::Test {
protected:
    void TearDown() override { ASSERT_TRUE(izaberiJezik("sr")); }
};

TEST_F(Jezik, EngleskiKatalogDajeTacnoSvojeUnose) {
    const std::vector<UnosPo> unosi = procitajPo(PO_DIR "/en.po");
    ASSERT_GT(unosi.size(), 100u);
    ASSERT_TRUE(izaberiJezik("en"));
    EXPECT_EQ("en", jezik());
    for (const UnosPo& u : unosi) {
        SCOPED_TRACE(u.izvorni);
        if (!u.mnozina.empty()) {
            ASSERT_EQ(2u, u.prevodi.size());
            EXPECT_STREQ(u.prevodi[0].c_str(), prevediBroj(1, u.izvorni.c_str(), "", ""));
            for (const long n : {0L, 2L, 5L, 21L, 101L})
                EXPECT_STREQ(u.prevodi[1].c_str(), prevediBroj(n, u.izvorni.c_str(), "", ""));
        } else if (!u.kontekst.empty()) {
            EXPECT_STREQ(u.prevodi[0].c_str(), prevediU(u.kontekst.c_str(), u.izvorni.c_str()));
        } else {
            EXPECT_STREQ(u.prevodi[0].c_str(), prevedi(u.izvorni.c_str()));
        }
    }
}

TEST_F(Jezik, SrpskiJeIzvorniTekstIstiPokazivac) {
    const char* tekst = "Geometrija - prikaz zadatka";
    EXPECT_EQ(tekst, prevedi(tekst));
    ASSERT_TRUE(izaberiJezik("en"));
    EXPECT_STRNE(tekst, prevedi(tekst));
    // What a catalogue lacks stays as the source has it.
    const char* nepoznat = "tekst koga nema u katalogu";
    EXPECT_EQ(nepoznat, prevedi(nepoznat));
    EXPECT_EQ(nepoznat, prevediU("kontekst", nepoznat));
    EXPECT_STREQ("", prevedi(""));  // not the catalogue's header
    ASSERT_TRUE(izaberiJezik("sr"));
    EXPECT_EQ(tekst, prevedi(tekst));
}

TEST_F(Jezik, NepoznatJezikOstavljaIzabrani) {
    const std::vector<std::string> poznati = poznatiJezici();
    ASSERT_GE(poznati.size(), 2u);
    EXPECT_EQ("sr", poznati[0]);
    EXPECT_EQ("en", poznati[1]);
    ASSERT_TRUE(izaberiJezik("en"));
    for (const char* kod : {"", "de", "EN", "en ", "sr_RS", "e"}) {
        EXPECT_FALSE(izaberiJezik(kod)) << kod;
        EXPECT_EQ("en", jezik());
    }
}

// Serbian's three forms where the catalogue has none: 1, 21, 101 ... krug; 2-4, 22-24 ... kruga;
// 0, 5-20, 25-30, 111-114 ... krugova.
TEST_F(Jezik, SrpskiObliciImenice) {
    const struct {
        long n;
        const char* oblik;
    } slucajevi[] = {{1, "krug"},     {21, "krug"},     {101, "krug"},    {-1, "krug"},
                     {2, "kruga"},    {4, "kruga"},     {22, "kruga"},    {-3, "kruga"},
                     {0, "krugova"},  {5, "krugova"},   {11, "krugova"},  {12, "krugova"},
                     {14, "krugova"}, {111, "krugova"}, {113, "krugova"}, {25, "krugova"}};
    for (const auto& s : slucajevi)
        EXPECT_STREQ(s.oblik, prevediBroj(s.n, "krug", "kruga", "krugova")) << s.n;
    // In a language whose catalogue lacks the noun, the same.
    ASSERT_TRUE(izaberiJezik("en"));
    EXPECT_STREQ("zečeva", prevediBroj(5, "zec", "zeca", "zečeva"));
}

TEST(PraviloMnozine, IzrazZaglavljaPoGettextovomRedu) {
    const struct {
        const char* zaglavlje;
        std::vector<unsigned long> oblici;  // for n = 0, 1, 2, 3, 5, 11, 21, 22, 101, 112
    } pravila[] = {
        {"Plural-Forms: nplurals=2; plural=(n != 1);\n", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        // Serbian's, as gettext's own tables give it.
        {"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
         "(n%100<10 || n%100>=20) ? 1 : 2);\n",
         {2, 0, 1, 1, 2, 2, 0, 1, 0, 2}},
        // French (0 and 1 alike), Japanese (one form), Arabic (six).
        {"Plural-Forms: nplurals=2; plural=(n > 1);\n", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Plural-Forms: nplurals=1; plural=0;\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Plural-Forms: nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && "
         "n%100<=10 ? 3 : n%100>=11 ? 4 : 5);\n",
         {0, 1, 2, 3, 3, 4, 4, 4, 5, 4}},
        // None, or one that does not read: English's rule.
        {"Content-Type: text/plain; charset=UTF-8\n", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Plural-Forms: nplurals=2; plural=(n != 1;\n", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Plural-Forms: nplurals=2; plural=n ! 1;\n", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        // A form past nplurals is the last one; a division by zero is 0, not a crash.
        {"Plural-Forms: nplurals=2; plural=n;\n", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Plural-Forms: nplurals=3; plural=n/(n-n) + n%0;\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    const unsigned long brojevi[] = {0, 1, 2, 3, 5, 11, 21, 22, 101, 112};
    for (const auto& p : pravila) {
        const PraviloMnozine pravilo = procitajPravilo(p.zaglavlje);
        for (std::size_t i = 0; i < std::size(brojevi); ++i)
            EXPECT_EQ(p.oblici[i], oblikZa(pravilo, brojevi[i]))
                << p.zaglavlje << "n = " << brojevi[i];
    }
}

TEST(Katalog, PodaciKojiNisuKatalogNeNalazeNista) {
    const unsigned char malo[] = {0xde, 0x12, 0x04, 0x95};
    Katalog k;
    EXPECT_FALSE(procitajKatalog(malo, sizeof malo, k));
    EXPECT_TRUE(nadjiPrevod(k, "krug").empty());
    // A whole header that says there are more texts than the data hold.
    unsigned char lazan[28] = {0xde, 0x12, 0x04, 0x95, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x0f, 28, 0,
                               0,    0,    200,  0,    0, 0, 0, 0, 0,    0,    0,    0,    0,  0};
    ASSERT_TRUE(procitajKatalog(lazan, sizeof lazan, k));
    EXPECT_TRUE(nadjiPrevod(k, "krug").empty());
    EXPECT_TRUE(nadjiPrevod(k, "").empty());
}

TEST(Oblikovanje, RedomIliPoBrojuKakoPrevodTrazi) {
    EXPECT_EQ("P(1, 2) i Q(3, 4)", oblikuj("P%s i Q%s", {"(1, 2)", "(3, 4)"}));
    EXPECT_EQ("Q(3, 4) and P(1, 2)", oblikuj("Q%2$s and P%1$s", {"(1, 2)", "(3, 4)"}));
    EXPECT_EQ("A, A' i A", oblikuj("%1$s, %2$s i %1$s", {"A", "A'"}));
    EXPECT_EQ("100% od 5", oblikuj("100%% od %s", {"5"}));
    // What fills a directive is not read again, and one without its argument stays.
    EXPECT_EQ("%s i %1$s", oblikuj("%s i %s", {"%s", "%1$s"}));
    EXPECT_EQ("a %s %3$s", oblikuj("%s %s %3$s", {"a"}));
    EXPECT_EQ("kraj %", oblikuj("kraj %", {}));
    EXPECT_EQ("%d", oblikuj("%d", {"1"}));
}

TEST_F(Jezik, KomandnaLinijaBiraJezikPreSvegaOstalog) {
    const auto podeli = [](std::vector<const char*> a) {
        a.insert(a.begin(), "program");
        return podeliArgumente(static_cast<int>(a.size()), const_cast<char**>(a.data()));
    };
    PodeljeniArgumenti p = podeli({"-iconic", "C=1,2", "JEZIK=en", "T=3,4"});
    EXPECT_EQ("", p.greska);
    EXPECT_EQ("en", jezik());
    EXPECT_EQ((std::vector<std::string>{"C=1,2", "T=3,4"}), p.nasi);
    // A refusal of GLUT's options is already in that language.
    p = podeli({"-geometry", "nista", "JEZIK=en"});
    EXPECT_EQ(oblikuj(prevedi("argument '-geometry %s': nije oblika SxV+X+Y (na primer "
                              "640x480+0+0)"),
                      {"nista"}),
              p.greska);
    EXPECT_EQ(0u, p.greska.find("argument '-geometry nista': not of the form"));
    // The value of -display is not a language.
    ASSERT_TRUE(izaberiJezik("sr"));
    p = podeli({"-display", "JEZIK=en"});
    EXPECT_EQ("sr", jezik());
    // An unknown one, and one given twice, are refused; Serbian by its own code.
    p = podeli({"JEZIK=de"});
    EXPECT_EQ("argument 'JEZIK=de': nepoznat jezik; poznati su sr, en", p.greska);
    p = podeli({"JEZIK=en", "JEZIK=sr"});
    EXPECT_NE(std::string::npos, p.greska.find("JEZIK")) << p.greska;
    EXPECT_EQ("en", jezik());
    p = podeli({"JEZIK=sr", "C=1,2"});
    EXPECT_EQ("", p.greska);
    EXPECT_EQ("sr", jezik());
}

}  // namespace
