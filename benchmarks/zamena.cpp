// Preloaded into a program under measurement (LD_PRELOAD). It wraps glXSwapBuffers and the
// heap functions and, as MERENJE asks, writes to the file MERENJE_IZLAZ and ends the process:
//   MERENJE=prva     the CLOCK_MONOTONIC time in ns when the first swap has reached the server;
//   MERENJE=slike:S  after a warm-up of 50 swaps: the swaps, the nanoseconds, the heap
//                    allocations and, of those, the ones through operator new in S seconds.

#include <GL/glx.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

// glibc's own allocator under its internal names: the wrappers below forward to them.
extern "C" {
void* __libc_malloc(size_t);            // NOLINT(bugprone-reserved-identifier)
void* __libc_calloc(size_t, size_t);    // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void*, size_t);    // NOLINT(bugprone-reserved-identifier)
void* __libc_memalign(size_t, size_t);  // NOLINT(bugprone-reserved-identifier)
}

namespace {

std::atomic<long> alokacija{0};
std::atomic<long> alokacijaCpp{0};  // of these, through operator new

long long sada() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void zapisiIZavrsi(const char* tekst) {
    if (const char* ime = std::getenv("MERENJE_IZLAZ")) {
        if (FILE* f = std::fopen(ime, "w")) {
            std::fputs(tekst, f);
            std::fclose(f);
        }
    }
    _exit(0);
}

}  // namespace

extern "C" {

// Parameter names as in the C headers that declare them.
void* malloc(size_t size) {
    alokacija.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t nmemb, size_t size) {
    alokacija.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(nmemb, size);
}

void* realloc(void* ptr, size_t size) {
    alokacija.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(ptr, size);
}

int posix_memalign(void** memptr, size_t alignment, size_t size) {
    alokacija.fetch_add(1, std::memory_order_relaxed);
    *memptr = __libc_memalign(alignment, size);
    return *memptr != nullptr || size == 0 ? 0 : 12;  // ENOMEM
}

void* aligned_alloc(size_t alignment, size_t size) {
    alokacija.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

}  // extern "C"

void* operator new(std::size_t n) {
    alokacijaCpp.fetch_add(1, std::memory_order_relaxed);
    if (void* p = malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, std::size_t) noexcept { free(p); }
void operator delete[](void* p, std::size_t) noexcept { free(p); }

extern "C" {

void glXSwapBuffers(Display* dpy, GLXDrawable drawable) {
    using Zamena = void (*)(Display*, GLXDrawable);
    static const auto prava = reinterpret_cast<Zamena>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static const char* merenje = std::getenv("MERENJE");
    static long zamena = 0;
    static long long pocetak = 0;
    static long alokacijaNaPocetku = 0;
    static long alokacijaCppNaPocetku = 0;
    static double sekundi = 0;

    prava(dpy, drawable);
    XSync(dpy, False);
    ++zamena;
    if (merenje == nullptr) return;

    char tekst[128];
    if (std::strcmp(merenje, "prva") == 0) {
        std::snprintf(tekst, sizeof tekst, "%lld\n", sada());
        zapisiIZavrsi(tekst);
    }
    if (std::strncmp(merenje, "slike:", 6) == 0) {
        if (zamena == 50) {
            sekundi = std::atof(merenje + 6);
            pocetak = sada();
            alokacijaNaPocetku = alokacija.load();
            alokacijaCppNaPocetku = alokacijaCpp.load();
        } else if (zamena > 50 && sada() - pocetak >= static_cast<long long>(sekundi * 1e9)) {
            std::snprintf(tekst, sizeof tekst, "%ld %lld %ld %ld\n", zamena - 50, sada() - pocetak,
                          alokacija.load() - alokacijaNaPocetku,
                          alokacijaCpp.load() - alokacijaCppNaPocetku);
            zapisiIZavrsi(tekst);
        }
    }
}

}  // extern "C"
