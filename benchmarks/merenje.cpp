// Runs programs under the swap wrapper (zamena.cpp) and reports, as Markdown table rows:
//   merenje pokretanje N FLOOR PROGRAM...   start-up to the first swap, N runs of each, taken
//                                           in turn (A B A B ...); median, spread, ratio
//   merenje slike S N FLOOR PROGRAM...      frames per second over S seconds of redraw, N
//                                           runs of each in turn, the median run; heap
//                                           allocations per frame; ratio to the floor
// A PROGRAM is a path, optionally followed by its arguments after a comma: path,arg,arg.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long long sada() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

std::vector<std::string> reci(const std::string& program) {
    std::vector<std::string> r;
    std::stringstream s(program);
    for (std::string rec; std::getline(s, rec, ',');) r.push_back(rec);
    return r;
}

std::string ime(const std::string& program) {
    std::string r = program;
    const auto kosa = r.rfind('/', r.find(','));
    if (kosa != std::string::npos) r = r.substr(kosa + 1);
    std::replace(r.begin(), r.end(), ',', ' ');
    return r;
}

// The wrapper's path as LD_PRELOAD can hold it: that list splits at spaces and colons, so from a
// folder whose path has them, a link to it in a temporary folder.
const std::string& zamena() {
    static const std::string putanja = [] {
        std::string z = ZAMENA;
        if (z.find_first_of(" :") == std::string::npos) return z;
        static char folder[] = "/tmp/zamena.XXXXXX";
        if (mkdtemp(folder) == nullptr) return z;
        std::string veza = std::string(folder) + "/libzamena.so";
        if (symlink(z.c_str(), veza.c_str()) != 0) return z;
        std::atexit([] {
            unlink((std::string(folder) + "/libzamena.so").c_str());
            rmdir(folder);
        });
        return veza;
    }();
    return putanja;
}

// Starts the program under the wrapper, waits for it to end itself, returns what it wrote
// and the time at which it was started.
std::string pokreni(const std::string& program, const std::string& merenje, long long& start) {
    char izlaz[] = "/tmp/merenje.XXXXXX";
    const int fd = mkstemp(izlaz);
    close(fd);
    std::vector<std::string> okolina{"LD_PRELOAD=" + zamena(), "MERENJE=" + merenje,
                                     std::string("MERENJE_IZLAZ=") + izlaz};
    for (char** e = environ; *e != nullptr; ++e) okolina.emplace_back(*e);
    std::vector<char*> envp;
    envp.reserve(okolina.size() + 1);
    for (auto& e : okolina) envp.push_back(e.data());
    envp.push_back(nullptr);
    auto argumenti = reci(program);
    std::vector<char*> argv;
    argv.reserve(argumenti.size() + 1);
    for (auto& a : argumenti) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t akcije;
    posix_spawn_file_actions_init(&akcije);
    posix_spawn_file_actions_addopen(&akcije, 1, "/dev/null", O_WRONLY, 0);
    start = sada();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &akcije, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "merenje: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&akcije);
    int status = 0;
    for (int i = 0; i < 120000 && waitpid(pid, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (i == 119999) {  // two minutes: something is wrong
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    std::ifstream f(izlaz);
    std::string tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    unlink(izlaz);
    if (tekst.empty()) {
        std::fprintf(stderr, "merenje: %s gave no figure\n", program.c_str());
        std::exit(1);
    }
    return tekst;
}

double medijana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int pokretanje(int n, const std::vector<std::string>& programi) {
    std::vector<std::vector<double>> ms(programi.size());
    for (int krug = 0; krug < n; ++krug) {
        for (std::size_t i = 0; i < programi.size(); ++i) {
            long long start;
            const long long kraj = std::stoll(pokreni(programi[i], "prva", start));
            ms[i].push_back(static_cast<double>(kraj - start) / 1e6);
        }
    }
    const double pod = medijana(ms[0]);
    std::printf("| program | runs | median ms | min ms | max ms | ratio to floor |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < programi.size(); ++i) {
        const auto [najmanje, najvise] = std::minmax_element(ms[i].begin(), ms[i].end());
        std::printf("| %s | %zu | %.1f | %.1f | %.1f | %.3f |\n", ime(programi[i]).c_str(),
                    ms[i].size(), medijana(ms[i]), *najmanje, *najvise, medijana(ms[i]) / pod);
    }
    return 0;
}

struct Slike {
    long slika = 0, alokacija = 0, alokacijaCpp = 0;
    long long ns = 0;
    double fps() const { return static_cast<double>(slika) / (static_cast<double>(ns) / 1e9); }
};

int slike(double sekundi, int n, const std::vector<std::string>& programi) {
    std::vector<std::vector<Slike>> merenja(programi.size());
    for (int krug = 0; krug < n; ++krug) {
        for (std::size_t i = 0; i < programi.size(); ++i) {
            long long start;
            std::istringstream s(pokreni(programi[i], "slike:" + std::to_string(sekundi), start));
            Slike m;
            s >> m.slika >> m.ns >> m.alokacija >> m.alokacijaCpp;
            merenja[i].push_back(m);
        }
    }
    std::printf(
        "| program | frames | fps | ms per frame | heap allocations per frame "
        "| of them operator new | fps ratio to floor |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    double podFps = 0;
    for (std::size_t i = 0; i < programi.size(); ++i) {
        auto& m = merenja[i];
        std::sort(m.begin(), m.end(),
                  [](const Slike& a, const Slike& b) { return a.fps() < b.fps(); });
        const Slike& srednje = m[m.size() / 2];
        const long slika = srednje.slika, alokacija = srednje.alokacija;
        const long alokacijaCpp = srednje.alokacijaCpp;
        const double fps = srednje.fps();
        if (i == 0) podFps = fps;
        const auto poSlici = [&](long koliko) {
            return static_cast<double>(koliko) / static_cast<double>(slika);
        };
        std::printf("| %s | %ld | %.0f | %.3f | %.2f | %.4f | %.3f |\n", ime(programi[i]).c_str(),
                    slika, fps, 1000 / fps, poSlici(alokacija), poSlici(alokacijaCpp),
                    fps / podFps);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: merenje pokretanje N FLOOR PROGRAM... | slike S N FLOOR PROGRAM...\n");
        return 2;
    }
    const std::vector<std::string> programi(argv + 3, argv + argc);
    if (std::strcmp(argv[1], "pokretanje") == 0) return pokretanje(std::atoi(argv[2]), programi);
    if (std::strcmp(argv[1], "slike") == 0 && argc > 4) {
        return slike(std::atof(argv[2]), std::atoi(argv[3]), {argv + 4, argv + argc});
    }
    std::fprintf(stderr, "merenje: unknown mode %s\n", argv[1]);
    return 2;
}
