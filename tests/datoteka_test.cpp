// A picture saved beside the user is written whole or not at all: over an existing file, a
// symlink (replaced, its target untouched), a dangling symlink, a FIFO (refused at once), in a
// folder that cannot take it, and on a full disk (a limit on the file's size), the old file stays
// as it was and one reason is given.

#include "datoteka.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class Datoteka : public ::testing::Test {
protected:
    void SetUp() override {
        std::string sablon = ::testing::TempDir() + "datotekaXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(sablon.data()));
        folder = sablon + "/";
    }
    void TearDown() override {
        chmod(folder.c_str(), 0700);
        const std::string brisi = "rm -rf '" + folder + "'";
        EXPECT_EQ(0, std::system(brisi.c_str()));
    }
    static std::string procitaj(const std::string& putanja) {
        std::ifstream f(putanja, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void upisi(const std::string& putanja, const std::string& tekst) {
        std::ofstream(putanja, std::ios::binary) << tekst;
    }
    // Nothing but the names given is left in the folder: no half-written file beside them.
    void samo(std::size_t koliko) const {
        const std::string komanda =
            "test $(ls -A '" + folder + "' | wc -l) -eq " + std::to_string(koliko);
        EXPECT_EQ(0, std::system(komanda.c_str())) << "stray files in " << folder;
    }
    std::string folder;
};

TEST_F(Datoteka, NovaIPrekoPostojece) {
    const std::string putanja = folder + "slika.svg";
    std::string zasto;
    ASSERT_TRUE(upisiCeluDatoteku(putanja, "<svg>prva</svg>\n", zasto)) << zasto;
    EXPECT_EQ("<svg>prva</svg>\n", procitaj(putanja));
    ASSERT_EQ(0, chmod(putanja.c_str(), 0604));
    const std::string velika(1 << 20, 'x');
    ASSERT_TRUE(upisiCeluDatoteku(putanja, velika, zasto)) << zasto;
    EXPECT_EQ(velika, procitaj(putanja));
    struct stat s {};
    ASSERT_EQ(0, stat(putanja.c_str(), &s));
    EXPECT_EQ(0604u, s.st_mode & 07777);
    samo(1);
}

TEST_F(Datoteka, SimbolickaVezaSeZamenjujeANePrati) {
    const std::string zrtva = folder + "zrtva.txt", putanja = folder + "slika.svg";
    upisi(zrtva, "ne diraj");
    ASSERT_EQ(0, symlink(zrtva.c_str(), putanja.c_str()));
    std::string zasto;
    ASSERT_TRUE(upisiCeluDatoteku(putanja, "<svg/>", zasto)) << zasto;
    EXPECT_EQ("ne diraj", procitaj(zrtva));
    struct stat s {};
    ASSERT_EQ(0, lstat(putanja.c_str(), &s));
    EXPECT_TRUE(S_ISREG(s.st_mode));
    EXPECT_EQ("<svg/>", procitaj(putanja));
    // A dangling one creates nothing where it points.
    const std::string negde = folder + "negde.txt", druga = folder + "druga.svg";
    ASSERT_EQ(0, symlink(negde.c_str(), druga.c_str()));
    ASSERT_TRUE(upisiCeluDatoteku(druga, "<svg/>", zasto)) << zasto;
    EXPECT_NE(0, access(negde.c_str(), F_OK));
    EXPECT_EQ("<svg/>", procitaj(druga));
    samo(3);
}

TEST_F(Datoteka, FifoSeOdbijaOdmah) {
    const std::string putanja = folder + "slika.svg";
    ASSERT_EQ(0, mkfifo(putanja.c_str(), 0600));
    std::string zasto;
    // Never opened, so nothing waits for a reader.
    EXPECT_FALSE(upisiCeluDatoteku(putanja, "<svg/>", zasto));
    EXPECT_EQ("to ime nosi nesto sto nije datoteka (ostaje kako je)", zasto);
    struct stat s {};
    ASSERT_EQ(0, lstat(putanja.c_str(), &s));
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    EXPECT_FALSE(upisiCeluDatoteku(folder, "<svg/>", zasto));  // a folder
    samo(1);
}

TEST_F(Datoteka, FolderKojiNePrima) {
    std::string zasto;
    EXPECT_FALSE(upisiCeluDatoteku(folder + "nema/slika.svg", "<svg/>", zasto));
    EXPECT_EQ("folder ne postoji", zasto);
    const std::string putanja = folder + "slika.svg";
    upisi(putanja, "stara");
    // Root writes where the mode says no; /proc takes no new file from anyone.
    const std::string zatvoren = geteuid() == 0 ? "/proc/slika.svg" : putanja;
    ASSERT_EQ(0, chmod(folder.c_str(), 0500));
    EXPECT_FALSE(upisiCeluDatoteku(zatvoren, "nova", zasto));
    EXPECT_FALSE(zasto.empty());
    ASSERT_EQ(0, chmod(folder.c_str(), 0700));
    EXPECT_EQ("stara", procitaj(putanja));
    samo(1);
}

TEST_F(Datoteka, PunDiskOstavljaStaruSliku) {
    const std::string putanja = folder + "slika.svg";
    const std::string stara = "<svg>stara, cela</svg>\n";
    upisi(putanja, stara);
    // A file may grow to 4 KB and no more: the disk is full at 4 KB.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit staro{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &staro));
    rlimit malo = staro;
    malo.rlim_cur = 4096;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &malo));
    std::string zasto;
    const bool upisano = upisiCeluDatoteku(putanja, std::string(100000, 'x'), zasto);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &staro));
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(upisano);
    EXPECT_EQ("datoteka je veca nego sto je dozvoljeno", zasto);
    EXPECT_EQ(stara, procitaj(putanja));
    samo(1);
}

}  // namespace

namespace {

// A new name each time: the first free of slika.svg, slika-2.svg, ..., whatever holds the names
// taken (a file, a link, a FIFO) left as it was; a folder that takes nothing leaves no claim.
TEST_F(Datoteka, NovoImeNikadPrekoStarog) {
    std::string putanja, zasto;
    ASSERT_TRUE(upisiNovuDatoteku(folder + "slika", ".svg", "prva", putanja, zasto)) << zasto;
    EXPECT_EQ(folder + "slika.svg", putanja);
    ASSERT_EQ(0, mkfifo((folder + "slika-2.svg").c_str(), 0600));
    ASSERT_EQ(0, symlink("nema", (folder + "slika-3.svg").c_str()));
    ASSERT_TRUE(upisiNovuDatoteku(folder + "slika", ".svg", "druga", putanja, zasto)) << zasto;
    EXPECT_EQ(folder + "slika-4.svg", putanja);
    EXPECT_EQ("prva", procitaj(folder + "slika.svg"));
    EXPECT_EQ("druga", procitaj(putanja));
    struct stat s {};
    ASSERT_EQ(0, lstat((folder + "slika-3.svg").c_str(), &s));
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    samo(4);
    EXPECT_FALSE(upisiNovuDatoteku(folder + "nema/slika", ".svg", "x", putanja, zasto));
    EXPECT_EQ("folder ne postoji", zasto);
    samo(4);
}

}  // namespace
