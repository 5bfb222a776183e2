/*
 * Replaces a file's content by way of a temporary file, and claims unused names for new files.
 * upisiCeluDatoteku sets the mode, writes and flushes the temporary file, and renames it only once
 * each of those steps has succeeded; upisiNovuDatoteku reserves a name and then hands it to that
 * same path. Errors travel through errno: the failing step leaves its code there, and razlog turns
 * it into the words that zasto carries.
 */
#include "datoteka.h"

#include "jezik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

std::string razlog(int greska) {
    switch (greska) {
        case ENOSPC:
            return prevedi("nema mesta na disku");
        case EDQUOT:
            return prevedi("kvota diska je puna");
        case EFBIG:
            return prevedi("datoteka je veca nego sto je dozvoljeno");
        case EACCES:
        case EPERM:
            return prevedi("nema dozvole za pisanje u tom folderu");
        case EROFS:
            return prevedi("disk je samo za citanje");
        case ENOENT:
        case ENOTDIR:
            return prevedi("folder ne postoji");
        default:
            return std::strerror(greska);
    }
}

// write may take less than it is given: of 10000 bytes perhaps 4096, and the loop goes on with the
// 5904 left. An empty text succeeds without a write.
bool upisiSve(int fd, const std::string& tekst) {
    const char* p = tekst.data();
    std::size_t ostalo = tekst.size();
    while (ostalo > 0) {
        const ssize_t n = write(fd, p, ostalo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is set here for the caller to report.
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        ostalo -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool upisiCeluDatoteku(const std::string& putanja, const std::string& tekst, std::string& zasto) {
    // Past a file-size limit (ulimit -f) a write then fails with EFBIG, as on a full disk,
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::size_t kosa = putanja.rfind('/');
    const std::string folder = kosa == std::string::npos ? "." : putanja.substr(0, kosa + 1);
    const std::string ime = kosa == std::string::npos ? putanja : putanja.substr(kosa + 1);
    struct stat staro {};
    // lstat looks at a link itself, so a symlink is recognised below and its own mode is not
    // carried over.
    const bool postoji = lstat(putanja.c_str(), &staro) == 0;
    if (postoji && !S_ISREG(staro.st_mode) && !S_ISLNK(staro.st_mode)) {
        zasto = prevedi("to ime nosi nesto sto nije datoteka (ostaje kako je)");
        return false;
    }
    // rename works only within one filesystem, hence the same folder: "slike/a.png" goes through
    // "slike/.a.png.XXXXXX", a bare "a.png" through "./.a.png.XXXXXX".
    std::string privremena =
        folder + (kosa == std::string::npos ? "/" : "") + "." + ime + ".XXXXXX";
    std::vector<char> sablon(privremena.begin(), privremena.end());
    sablon.push_back('\0');
    const int fd = mkstemp(sablon.data());
    if (fd < 0) {
        zasto = razlog(errno);
        return false;
    }
    privremena = sablon.data();
    // A new file gets what the user's umask allows, a replaced one the old file's mode.
    const mode_t maska = umask(0);
    umask(maska);
    const mode_t mod =
        postoji && S_ISREG(staro.st_mode) ? (staro.st_mode & 07777) : (0666 & ~maska);
    // mkstemp creates the file as 0600, so the mode must be set: with a umask of 022 a new file
    // gets 0644. The first step that fails stops the chain.
    bool uspeh = fchmod(fd, mod) == 0 && upisiSve(fd, tekst) && fsync(fd) == 0;
    // Saved before close and unlink can overwrite it.
    int greska = errno;
    if (close(fd) != 0 && uspeh) {
        uspeh = false;
        greska = errno;
    }
    if (uspeh && rename(privremena.c_str(), putanja.c_str()) != 0) {
        uspeh = false;
        greska = errno;
    }
    if (!uspeh) {
        unlink(privremena.c_str());
        zasto = razlog(greska);
        return false;
    }
    // The rename itself to the disk, where the folder lets itself be synced.
    const int f = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (f >= 0) {
        fsync(f);
        close(f);
    }
    return true;
}

bool upisiNovuDatoteku(const std::string& osnova, const std::string& nastavak,
                       const std::string& tekst, std::string& putanja, std::string& zasto) {
    constexpr int NAJVISE_IMENA = 10000;
    const mode_t maska = umask(0);
    umask(maska);
    for (int n = 1; n <= NAJVISE_IMENA; ++n) {
        putanja = osnova;
        if (n > 1) putanja += "-" + std::to_string(n);
        putanja += nastavak;
        // O_EXCL makes the test and the creation one step, so two programs cannot both claim a
        // name.
        const int fd =
            open(putanja.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666 & ~maska);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            zasto = razlog(errno);
            return false;
        }
        // The claim is now an existing regular file, so upisiCeluDatoteku replaces it and keeps
        // its mode.
        close(fd);
        if (upisiCeluDatoteku(putanja, tekst, zasto)) return true;
        unlink(putanja.c_str());
        return false;
    }
    zasto = prevedi("sva imena do -10000 su zauzeta");
    return false;
}
