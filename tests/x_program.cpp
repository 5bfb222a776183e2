/*
 * Runs a program as a child process, gathers what it writes, and works its windows over X as a
 * user would. Program forks and execs, then collects stdout and stderr through nonblocking pipes
 * that are emptied whenever output is asked for or the end is awaited. Ekran::jedini hands out one
 * shared X connection. A Prozor is a snapshot, so its position and size are fetched anew before a
 * picture or a mouse move. Mouse and keys go through XTest, so they reach whatever the pointer or
 * focus is on, and waiting is done by polling against a deadline.
 */
#include "x_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// Last: Xlib defines None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void spavaj(double sekundi) { std::this_thread::sleep_for(std::chrono::duration<double>(sekundi)); }

namespace {

// User and system time of the process, in seconds; -1 once it is gone or a zombie.
double procesorskoVreme(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string red;
    // A process that is gone has no stat file, so the read fails here.
    if (!std::getline(f, red)) return -1;
    // After the name in parentheses: the state, then fields 4 to 13, then utime and stime.
    std::istringstream polja(red.substr(red.rfind(')') + 2));
    // The search is for the last ')' because a process name may itself contain spaces and
    // parentheses; + 2 skips it and the space after, so the first word read is the state.
    std::string stanje, polje;
    polja >> stanje;
    if (stanje == "Z") return -1;
    for (int i = 4; i <= 13; ++i) polja >> polje;
    double korisnik = 0, sistem = 0;
    polja >> korisnik >> sistem;
    // The fields count clock ticks: at 100 ticks a second, 150 user and 50 system ticks give 2.0.
    return (korisnik + sistem) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

// Waits until the process has used this much more processor time, counted from the call and not
// from its start. Gives up after 6000 polls of 10 ms, about a minute, and at once if the process
// is gone.
bool radiNaProcesoru(pid_t pid, double sekundi) {
    const double pocetak = procesorskoVreme(pid);
    for (int i = 0; i < 6000 && pocetak >= 0; ++i) {
        const double sada = procesorskoVreme(pid);
        if (sada < 0) return false;
        if (sada >= pocetak + sekundi) return true;
        spavaj(0.01);
    }
    return false;
}

// Processor time used during a sleep of this length: near 0 for an idle program, near sekundi for
// one busy thread. -1 if the process was gone at either reading.
double procesorZa(pid_t pid, double sekundi) {
    const double pocetak = procesorskoVreme(pid);
    spavaj(sekundi);
    const double kraj = procesorskoVreme(pid);
    return pocetak < 0 || kraj < 0 ? -1 : kraj - pocetak;
}

Program::Program(const std::string& putanja, const std::vector<std::string>& argumenti,
                 bool bezEkrana, const std::string& folder) {
    int izlaz[2], greske[2];
    if (pipe(izlaz) != 0 || pipe(greske) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    // argv and envp are built before the fork, since allocating memory is not allowed in the
    // child. They hold pointers into reci and okolina, which must not change or go away before
    // execve.
    std::vector<std::string> reci{putanja};
    reci.insert(reci.end(), argumenti.begin(), argumenti.end());
    std::vector<char*> argv;
    argv.reserve(reci.size() + 1);
    for (auto& r : reci) argv.push_back(r.data());
    argv.push_back(nullptr);

    std::vector<std::string> okolina;
    for (char** e = environ; *e != nullptr; ++e) {
        // The '=' is part of the comparison, so a variable whose name merely begins with DISPLAY
        // is kept.
        if (bezEkrana && std::strncmp(*e, "DISPLAY=", 8) == 0) continue;
        okolina.emplace_back(*e);
    }
    std::vector<char*> envp;
    envp.reserve(okolina.size() + 1);
    for (auto& e : okolina) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Pipe on which the child reports a failed exec; closed on a successful one.
    int exec[2];
    if (pipe2(exec, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    const pid_t roditelj = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls from here on. If the test binary dies (a fatal X error,
        // a crash), its program goes with it instead of leaving a window behind for the next
        // test to find.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, its death signal would never come; a changed
        // parent pid shows that case.
        if (getppid() != roditelj) _exit(127);
        // Exit status 126 tells a folder that could not be entered. Nothing is written to the exec
        // pipe then, so the constructor reports no failure and the status comes from cekajKraj.
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        dup2(izlaz[1], 1);
        dup2(greske[1], 2);
        close(izlaz[0]);
        close(greske[0]);
        execve(putanja.c_str(), argv.data(), envp.data());
        const int e = errno;
        const ssize_t zapisano = write(exec[1], &e, sizeof e);
        (void)zapisano;
        _exit(127);
    }
    int r = pid_ < 0 ? errno : 0;
    // The parent's own write end has to be closed before the read below, which would otherwise
    // never see the end of the pipe and would wait forever after a successful exec.
    close(exec[1]);
    // Blocks until the child execs or exits. A full int is the errno of a failed exec, and that
    // child is reaped here; an end of file leaves r at 0.
    if (pid_ > 0 && read(exec[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
        waitpid(pid_, nullptr, 0);
    }
    close(exec[0]);
    // With the parent's write ends closed, the pipes reach end of file once the program and its
    // descendants have closed theirs.
    close(izlaz[1]);
    close(greske[1]);
    izlazFd_ = izlaz[0];
    greskeFd_ = greske[0];
    // Nonblocking, so that procitaj takes what is there and returns while the program still runs.
    fcntl(izlazFd_, F_SETFL, O_NONBLOCK);
    fcntl(greskeFd_, F_SETFL, O_NONBLOCK);
    if (r != 0) {
        ADD_FAILURE() << "cannot start " << putanja << ": " << std::strerror(r);
        // Marks that there is no process: cekajKraj then answers -3 and the destructor kills
        // nothing.
        pid_ = -1;
    }
}

Program::~Program() {
    // A status_ other than -1 means the child has been reaped, and its pid may by now belong to
    // another process, so it must not be killed.
    if (pid_ > 0 && status_ == -1) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (izlazFd_ >= 0) close(izlazFd_);
    if (greskeFd_ >= 0) close(greskeFd_);
}

// Appends all that is waiting in both pipes. On a nonblocking pipe the loop ends when it is empty;
// after cekajKraj has made the pipes blocking, it ends only at end of file. A closed descriptor,
// -1, is skipped.
void Program::procitaj() {
    char bafer[4096];
    for (auto [fd, kamo] : {std::pair{izlazFd_, &izlaz_}, std::pair{greskeFd_, &greske_}}) {
        ssize_t n;
        while (fd >= 0 && (n = read(fd, bafer, sizeof bafer)) > 0) {
            kamo->append(bafer, static_cast<std::size_t>(n));
        }
    }
}

void Program::zatvoriIzlaz() {
    // Output that has already arrived is kept; closing the read end would lose it.
    procitaj();
    if (izlazFd_ >= 0) close(izlazFd_);
    izlazFd_ = -1;
}

// A wait of 0 seconds still polls once, so a program that has just ended is reaped and its status
// kept.
bool Program::radi() { return cekajKraj(0) == -1; }

// Returns the exit status, or -2 minus the signal number (SIGKILL, 9, gives -11), -1 if the
// program still runs at the deadline, and -3 if there is no process. The result stays in status_,
// so later calls return it without waiting.
int Program::cekajKraj(double sekundi) {
    if (pid_ <= 0) return -3;
    const auto kraj = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundi);
    while (status_ == -1) {
        int s;
        const pid_t r = waitpid(pid_, &s, WNOHANG);
        // Emptying the pipes on every turn keeps a program that writes more than a pipe holds from
        // blocking on its write and never ending.
        procitaj();
        if (r == pid_) {
            status_ = WIFEXITED(s) ? WEXITSTATUS(s) : -2 - WTERMSIG(s);
            // The pipes stay open until the last writer is gone; read what is left.
            fcntl(izlazFd_, F_SETFL, 0);
            fcntl(greskeFd_, F_SETFL, 0);
            procitaj();
            break;
        }
        if (std::chrono::steady_clock::now() >= kraj) return -1;
        spavaj(0.01);
    }
    return status_;
}

const std::string& Program::izlaz() {
    procitaj();
    return izlaz_;
}

const std::string& Program::greske() {
    procitaj();
    return greske_;
}

// Searches the square of side 2r + 1 around the point, 9 pixels for r = 1, leaving out what falls
// outside the picture. The colour must match exactly.
bool Slika::imaBlizu(int x, int y, Rgb boja, int r) const {
    for (int j = y - r; j <= y + r; ++j) {
        for (int i = x - r; i <= x + r; ++i) {
            if (i >= 0 && j >= 0 && i < sirina && j < visina && u(i, j) == boja) return true;
        }
    }
    return false;
}

// Counts the pixels that differ at all; -1 means the sizes differ and nothing was compared.
long Slika::razlika(const Slika& druga) const {
    if (sirina != druga.sirina || visina != druga.visina) return -1;
    long n = 0;
    for (std::size_t i = 0; i < pikseli.size(); ++i) {
        if (!(pikseli[i] == druga.pikseli[i])) ++n;
    }
    return n;
}

void Slika::sacuvajPpm(const std::string& putanja) const {
    std::ofstream f(putanja, std::ios::binary);
    f << "P6\n" << sirina << " " << visina << "\n255\n";
    for (const Rgb& p : pikseli)
        f.put(static_cast<char>(p.r)).put(static_cast<char>(p.g)).put(static_cast<char>(p.b));
}

namespace {

Display* dpy(void* d) { return static_cast<Display*>(d); }

std::string naslovProzora(Display* d, Window w) {
    char* ime = nullptr;
    std::string s;
    // Xlib allocates the name, so it is copied and then freed. A window without a title gives an
    // empty string.
    if (XFetchName(d, w, &ime) != 0 && ime != nullptr) s = ime;
    if (ime != nullptr) XFree(ime);
    return s;
}

// The process of the X client that made the window, as the server knows it; -1 if unknown.
pid_t vlasnikProzora(Display* d, Window w) {
    XResClientIdSpec upit{w, XRES_CLIENT_ID_PID_MASK};
    long n = 0;
    XResClientIdValue* odgovor = nullptr;
    if (XResQueryClientIds(d, 1, &upit, &n, &odgovor) != Success) return -1;
    pid_t pid = -1;
    // XResGetClientPid gives -1 for an answer that carries no pid, so the loop goes on to the next
    // one.
    for (long i = 0; i < n && pid < 0; ++i) pid = XResGetClientPid(&odgovor[i]);
    XResClientIdsDestroy(n, odgovor);
    return pid;
}

// The first viewable top-level window with this title (of that process, unless vlasnik is 0),
// or 0.
Window prozorSaNaslovom(Display* d, const std::string& naslov, pid_t vlasnik = 0) {
    Window koren, roditelj, *deca = nullptr;
    unsigned n = 0;
    // Lists only the direct children of the root window.
    XQueryTree(d, DefaultRootWindow(d), &koren, &roditelj, &deca, &n);
    Window nadjen = 0;
    for (unsigned i = 0; i < n && nadjen == 0; ++i) {
        // The cheap tests come first; the owner is asked of the server only for a viewable window
        // whose title matches.
        XWindowAttributes a;
        if (XGetWindowAttributes(d, deca[i], &a) != 0 && a.map_state == IsViewable &&
            naslovProzora(d, deca[i]) == naslov &&
            (vlasnik == 0 || vlasnikProzora(d, deca[i]) == vlasnik)) {
            nadjen = deca[i];
        }
    }
    if (deca != nullptr) XFree(deca);
    return nadjen;
}

// Other tests' windows come and go while the tree is walked; a request on one that has just
// gone fails and is answered as a failure, instead of ending the test binary as Xlib's default
// handler would.
int zanemariGresku(Display*, XErrorEvent*) { return 0; }

}  // namespace

Ekran::Ekran() {
    // The handler is set for the whole process, and before any request that could fail.
    XSetErrorHandler(zanemariGresku);
    d_ = XOpenDisplay(nullptr);
    int dogadjaj, greska, major, minor;
    // Without a display both extension checks are skipped; jedini reports the missing display.
    if (d_ != nullptr && XTestQueryExtension(dpy(d_), &dogadjaj, &greska, &major, &minor) == 0) {
        ADD_FAILURE() << "the X server has no XTest extension";
    }
    if (d_ != nullptr && XResQueryExtension(dpy(d_), &dogadjaj, &greska) == 0) {
        ADD_FAILURE() << "the X server has no X-Resource extension";
    }
}

Ekran& Ekran::jedini() {
    // Opened at the first call and shared by later ones, which report a missing display each time.
    static Ekran e;
    if (!e.postoji()) {
        ADD_FAILURE() << "no X display (DISPLAY=" << (getenv("DISPLAY") ? getenv("DISPLAY") : "")
                      << "); run the tests through ./test.sh or ctest, which start one for each";
    }
    return e;
}

Prozor Ekran::nadji(pid_t vlasnik, const std::string& naslov, double sekundi) {
    const auto kraj = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundi);
    // Looks at least once, even with a wait of 0. After the deadline the caller gets a default
    // Prozor.
    do {
        Prozor p;
        p.id = prozorSaNaslovom(dpy(d_), naslov, vlasnik);
        if (p.id != 0) return osvezi(p);
        spavaj(0.02);
    } while (std::chrono::steady_clock::now() < kraj);
    return {};
}

// Waits for every viewable window with this title to go, whichever process owns it.
bool Ekran::bezProzora(const std::string& naslov, double sekundi) {
    const auto kraj = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundi);
    while (prozorSaNaslovom(dpy(d_), naslov) != 0) {
        if (std::chrono::steady_clock::now() >= kraj) return false;
        spavaj(0.02);
    }
    return true;
}

Prozor Ekran::osvezi(const Prozor& p) {
    Display* d = dpy(d_);
    Prozor n = p;
    XWindowAttributes a;
    if (p.id != 0 && XGetWindowAttributes(d, p.id, &a) != 0) {
        Window dete;
        // The attributes give a position relative to the parent window, so the window's corner (0,
        // 0) is translated to root coordinates, which the mouse calls need. If the window is gone,
        // the old values stay.
        XTranslateCoordinates(d, p.id, DefaultRootWindow(d), 0, 0, &n.x, &n.y, &dete);
        n.sirina = a.width;
        n.visina = a.height;
        n.naslov = naslovProzora(d, p.id);
    }
    return n;
}

Slika Ekran::slikaj(const Prozor& p) {
    Display* d = dpy(d_);
    // The size must be the current one: XGetImage fails for a rectangle that reaches outside the
    // window.
    const Prozor o = osvezi(p);
    Slika s;
    XImage* img = XGetImage(d, o.id, 0, 0, static_cast<unsigned>(o.sirina),
                            static_cast<unsigned>(o.visina), AllPlanes, ZPixmap);
    if (img == nullptr) {
        ADD_FAILURE() << "XGetImage failed";
        return s;
    }
    s.sirina = o.sirina;
    s.visina = o.visina;
    s.pikseli.reserve(static_cast<std::size_t>(s.sirina) * static_cast<std::size_t>(s.visina));
    // Moves a channel down by the zero bits below its mask and scales it to 0..255. With the mask
    // 0xF800 the shift is 11 and the mask becomes 31, so a value of 16 gives 16 * 255 / 31 = 131.
    auto kanal = [](unsigned long v, unsigned long maska) {
        int pomak = 0;
        while (maska != 0 && (maska & 1) == 0) {
            maska >>= 1;
            ++pomak;
        }
        return static_cast<std::uint8_t>(((v >> pomak) & maska) * 255 / (maska != 0 ? maska : 1));
    };
    for (int y = 0; y < s.visina; ++y) {
        for (int x = 0; x < s.sirina; ++x) {
            const unsigned long v = XGetPixel(img, x, y);
            s.pikseli.push_back(
                {kanal(v, img->red_mask), kanal(v, img->green_mask), kanal(v, img->blue_mask)});
        }
    }
    XDestroyImage(img);
    return s;
}

bool Ekran::sacekajBoju(const Prozor& p, int x, int y, Rgb boja, double sekundi) {
    const auto kraj = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundi);
    do {
        Display* d = dpy(d_);
        XImage* img = XGetImage(d, p.id, x, y, 1, 1, AllPlanes, ZPixmap);
        // A failed read, as from a window just gone, counts as no match and is tried again until
        // the deadline.
        if (img != nullptr) {
            const unsigned long v = XGetPixel(img, 0, 0);
            XDestroyImage(img);
            // Takes the pixel as 8 bits a channel with red highest, so 0xFF8000 is (255, 128, 0);
            // slikaj goes by the image's masks instead.
            const Rgb c{static_cast<std::uint8_t>((v >> 16) & 255),
                        static_cast<std::uint8_t>((v >> 8) & 255),
                        static_cast<std::uint8_t>(v & 255)};
            if (c == boja) return true;
        }
        spavaj(0.02);
    } while (std::chrono::steady_clock::now() < kraj);
    return false;
}

// Asks the program to close its window, as a window manager's close button does. The request is
// only sent: the program decides what to do, so the caller has to wait for the result.
void Ekran::zatvori(const Prozor& p) {
    Display* d = dpy(d_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = p.id;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, p.id, False, NoEventMask, &e);
    XFlush(d);
}

// The server drops the connection of the client that owns the window. The process gets no signal
// from this; it finds its X connection broken.
void Ekran::prekiniVezu(const Prozor& p) {
    XKillClient(dpy(d_), p.id);
    XSync(dpy(d_), False);
}

void Ekran::promeniVelicinu(const Prozor& p, int sirina, int visina) {
    XResizeWindow(dpy(d_), p.id, static_cast<unsigned>(sirina), static_cast<unsigned>(visina));
    // Waits until the server has handled the resize, not until the program has drawn at the new
    // size.
    XSync(dpy(d_), False);
}

void Ekran::mis(const Prozor& p, int x, int y) {
    // XTest takes screen coordinates, so the window's present place is added: the point (10, 20)
    // in a window at (100, 50) is (110, 70).
    const Prozor o = osvezi(p);
    XTestFakeMotionEvent(dpy(d_), DefaultScreen(dpy(d_)), o.x + x, o.y + y, CurrentTime);
    XSync(dpy(d_), False);
}

// Press and release are separate calls so that moves can come between them, as in prevuci.
void Ekran::dugme(int dugme, bool dole) {
    XTestFakeButtonEvent(dpy(d_), static_cast<unsigned>(dugme), dole ? True : False, CurrentTime);
    XSync(dpy(d_), False);
}

void Ekran::prevuci(const Prozor& p, int dugme_, int x0, int y0, int x1, int y1, int koraka) {
    mis(p, x0, y0);
    dugme(dugme_, true);
    for (int i = 1; i <= koraka; ++i) {
        // Multiplying before dividing makes the last step land exactly on the end: from 0 to 100
        // in 4 steps gives 25, 50, 75, 100.
        mis(p, x0 + (x1 - x0) * i / koraka, y0 + (y1 - y0) * i / koraka);
        spavaj(0.005);
    }
    dugme(dugme_, false);
}

void Ekran::taster(const char* ime, bool saShiftom) {
    Display* d = dpy(d_);
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    const KeyCode kod = XKeysymToKeycode(d, XStringToKeysym(ime));
    // An unknown name gives no keysym and so key code 0, as does a keysym that no key of this
    // keyboard has.
    if (kod == 0) {
        ADD_FAILURE() << "no key " << ime;
        return;
    }
    // A key code names a key and not a character, so a capital needs Shift held around the press
    // and release.
    if (saShiftom) XTestFakeKeyEvent(d, shift, True, CurrentTime);
    XTestFakeKeyEvent(d, kod, True, CurrentTime);
    XTestFakeKeyEvent(d, kod, False, CurrentTime);
    if (saShiftom) XTestFakeKeyEvent(d, shift, False, CurrentTime);
    XSync(d, False);
}

void Ekran::sinhronizuj() { XSync(dpy(d_), False); }
