// A picture from a file natively: a regular file only, opened without blocking (a FIFO, a
// device or a folder is refused at once), read whole, then decoded (dekodiranje_slike.h).

#include "citanje_slike.h"

#include "dekodiranje_slike.h"
#include "jezik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What a name is, where it is no file.
std::string vrstaPutanje(mode_t m) {
    if (S_ISDIR(m)) return prevedi("folder");
    if (S_ISFIFO(m)) return prevedi("cev (FIFO)");
    if (S_ISCHR(m) || S_ISBLK(m)) return prevedi("uredjaj");
    if (S_ISSOCK(m)) return prevedi("soket");
    return prevedi("nesto sto nije datoteka");
}

// Reads from the descriptor's current position until read returns 0. On false, errno holds the
// reason for the caller's message, and b keeps a partial, untrimmed buffer.
bool procitajSve(int fd, std::vector<unsigned char>& b) {
    for (std::size_t procitano = 0;;) {
        // Growing only when full keeps the requested length above zero; a request for 0 bytes
        // would return 0 and pass for the end of the file.
        if (procitano == b.size()) b.resize(b.size() + 65536);
        const ssize_t n = read(fd, b.data() + procitano, b.size() - procitano);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // Cuts the unread tail: a 70000-byte file grows the buffer to 131072, then leaves
            // 70000.
            b.resize(procitano);
            return true;
        }
        procitano += static_cast<std::size_t>(n);
        // Counted again here because a file can grow after fstat, or report a smaller size than it
        // yields. Exactly 268435456 bytes still pass; one more fails.
        if (procitano > static_cast<std::size_t>(NAJVISE_BAJTOVA_SLIKE)) {
            errno = EFBIG;
            return false;
        }
    }
}

}  // namespace

bool procitajSliku(const std::string& putanja, std::shared_ptr<const Raster>& slika,
                   std::string& zasto) {
    const int fd = open(putanja.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        zasto = oblikuj(prevedi("datoteka %s ne moze da se otvori (%s)"),
                        {putanja, std::strerror(errno)});
        return false;
    }
    struct stat s {};
    std::vector<unsigned char> bajtovi;
    bool procitano = false;
    // Asks about the open descriptor, not the name, so what is checked is what gets read even if
    // the name is replaced meanwhile.
    if (fstat(fd, &s) != 0) {
        zasto = oblikuj(prevedi("datoteka %s ne moze da se otvori (%s)"),
                        {putanja, std::strerror(errno)});
    } else if (!S_ISREG(s.st_mode)) {
        zasto = oblikuj(prevedi("%1$s nije obicna datoteka, nego %2$s"),
                        {putanja, vrstaPutanje(s.st_mode)});
    } else if (s.st_size > NAJVISE_BAJTOVA_SLIKE || !procitajSve(fd, bajtovi)) {
        // The size is tested again because a file already too large skips procitajSve, and errno
        // then says nothing about it.
        zasto = errno == EFBIG || s.st_size > NAJVISE_BAJTOVA_SLIKE
                    ? oblikuj(prevedi("datoteka %s je veca od 256 MB"), {putanja})
                    : oblikuj(prevedi("datoteka %s ne moze da se procita (%s)"),
                              {putanja, std::strerror(errno)});
    } else {
        procitano = true;
    }
    // Closes on every path after a successful open, and only once the message is built, since
    // close may change errno.
    close(fd);
    if (!procitano) return false;

    DekodiranaSlika d = dekodirajSliku(bajtovi.data(), bajtovi.size());
    switch (d.ishod) {
        case DekodiranaSlika::Ishod::SLIKA:
            // The only place slika is assigned; after any failure the caller's picture is as it
            // was.
            slika = std::move(d.raster);
            return true;
        case DekodiranaSlika::Ishod::PREVELIKA:
            zasto = oblikuj(prevedi("slika %s ima %s x %s piksela, a najvise moze 4096 x 4096"),
                            {putanja, std::to_string(d.sirina), std::to_string(d.visina)});
            return false;
        case DekodiranaSlika::Ishod::OSTECENA:
            zasto = oblikuj(prevedi("%1$s nije ispravna %2$s slika: nepotpuna je ili ostecena"),
                            {putanja, imeVrste(d.vrsta)});
            return false;
        case DekodiranaSlika::Ishod::DRUGA_VRSTA:
            break;
    }
    zasto = d.vrsta == VrstaDatoteke::NEPOZNATA
                ? oblikuj(prevedi("%s nije PNG ni JPEG slika"), {putanja})
                : oblikuj(prevedi("%1$s nije PNG ni JPEG slika, nego %2$s"),
                          {putanja, imeVrste(d.vrsta)});
    return false;
}
