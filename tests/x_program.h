#pragma once

// Runs a real program on the X server named by DISPLAY and looks at, and drives, its window
// the way a user and a window manager would.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class Program {
public:
    // Starts putanja with the arguments; bezEkrana starts it with DISPLAY removed, folder (if
    // given) in that folder.
    explicit Program(const std::string& putanja, const std::vector<std::string>& argumenti = {},
                     bool bezEkrana = false, const std::string& folder = "");
    ~Program();  // kills it if it still runs
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool radi();
    pid_t pid() const { return pid_; }
    // The exit status, or -1 if it still runs after the given seconds; -2-N if killed by N.
    int cekajKraj(double sekundi);
    // What it wrote so far; after cekajKraj, all of it.
    const std::string& izlaz();
    const std::string& greske();
    // Closes the reading end of its standard output, as a pipe's reader that has gone does.
    void zatvoriIzlaz();

private:
    void procitaj();
    pid_t pid_ = -1;
    int izlazFd_ = -1, greskeFd_ = -1;
    std::string izlaz_, greske_;
    int status_ = -1;
};

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Slika {
    int sirina = 0, visina = 0;
    std::vector<Rgb> pikseli;
    Rgb u(int x, int y) const {
        return pikseli[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirina) +
                       static_cast<std::size_t>(x)];
    }
    // Whether the colour is within r pixels of (x, y), image rows from the top.
    bool imaBlizu(int x, int y, Rgb boja, int r) const;
    // Number of differing pixels.
    long razlika(const Slika& druga) const;
    void sacuvajPpm(const std::string& putanja) const;
};

struct Prozor {
    unsigned long id = 0;
    int x = 0, y = 0, sirina = 0, visina = 0;
    std::string naslov;
};

// The connection to the X server, kept for the whole test binary.
class Ekran {
public:
    static Ekran& jedini();  // fails the test loudly if there is no display
    bool postoji() const { return d_ != nullptr; }

    // The top-level window of the process vlasnik with this title, waiting for it to map; id 0
    // if none came. The owner is the X client's process as the server knows it (the X-Resource
    // extension), so another program's window of the same title is never taken for it.
    Prozor nadji(pid_t vlasnik, const std::string& naslov, double sekundi = 60);
    // Waits until no window has this title, so that the next one found is a new program's.
    bool bezProzora(const std::string& naslov, double sekundi = 60);
    Prozor osvezi(const Prozor& p);
    Slika slikaj(const Prozor& p);
    // Waits until the pixel at (x, y) has the colour, so the first frame has been drawn.
    bool sacekajBoju(const Prozor& p, int x, int y, Rgb boja, double sekundi = 60);
    // What a window manager's close button sends: WM_DELETE_WINDOW.
    void zatvori(const Prozor& p);
    // Cuts the window's program off the X server (as xkill does): it ends with an error.
    void prekiniVezu(const Prozor& p);
    void promeniVelicinu(const Prozor& p, int sirina, int visina);

    // The pointer, through the XTest extension, in window pixels.
    void mis(const Prozor& p, int x, int y);
    void dugme(int dugme, bool dole);
    // Holds the button and moves in steps of one event each from (x0, y0) to (x1, y1).
    void prevuci(const Prozor& p, int dugme, int x0, int y0, int x1, int y1, int koraka = 20);
    // A key, by its X keysym name ("Tab", "Right", "r"), pressed and released; with Shift held
    // when sa_shiftom. Without a window manager the key goes to the window under the pointer.
    void taster(const char* ime, bool saShiftom = false);
    void sinhronizuj();

private:
    Ekran();
    void* d_ = nullptr;
};

void spavaj(double sekundi);
// Waits until the process has used this many more seconds of processor time (its idle loop
// redraws); false if it ends or does not within 60 s.
bool radiNaProcesoru(pid_t pid, double sekundi);
// The processor time the process uses over the next so many seconds (-1 once it is gone): a
// window that draws no frame uses next to none.
double procesorZa(pid_t pid, double sekundi);
