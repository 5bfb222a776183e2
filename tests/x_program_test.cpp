// The harness itself: a fault in one end-to-end test must not spill into the next.

#include "x_program.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// Gone, or a zombie waiting for whoever adopted it: either way it runs no more.
bool ziv(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_, ime, stanje;
    return stat >> pid_ >> ime >> stanje && stanje != "Z";
}

}  // namespace

TEST(Alat, ZahtevNaNestalomProzoruNeZavrsavaTestove) {
    Ekran& ekran = Ekran::jedini();
    ASSERT_TRUE(ekran.postoji());
    // No client has this id; Xlib's default handler would end the binary here.
    Prozor nestao;
    nestao.id = 0x1ffffe;
    const Prozor p = ekran.osvezi(nestao);
    EXPECT_EQ(0, p.sirina);
    EXPECT_EQ("", p.naslov);
    EXPECT_TRUE(ekran.bezProzora("nijedan prozor se ovako ne zove", 0));
}

TEST(Alat, ProgramNePreziviSvojTest) {
    int cev[2];
    ASSERT_EQ(0, pipe(cev));
    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        // A test binary that dies without running any destructor.
        Program spava("/bin/sleep", {"30"});
        const pid_t pid = spava.pid();
        const ssize_t zapisano = write(cev[1], &pid, sizeof pid);
        (void)zapisano;
        _exit(0);
    }
    close(cev[1]);
    pid_t program = -1;
    ASSERT_EQ(static_cast<ssize_t>(sizeof program), read(cev[0], &program, sizeof program));
    close(cev[0]);
    ASSERT_EQ(test, waitpid(test, nullptr, 0));
    ASSERT_GT(program, 0);
    for (int i = 0; i < 6000 && ziv(program); ++i) spavaj(0.01);
    EXPECT_FALSE(ziv(program));
    if (ziv(program)) kill(program, SIGKILL);
}
