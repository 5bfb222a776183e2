#pragma once

// A file written whole or not at all, for the pictures a program saves beside the user.

#include <string>

// Writes the text to putanja: into a new file in the same folder, flushed to the disk and
// checked, then renamed over the name. A symlink of that name is thus replaced, never followed;
// a name that is something else than a file (a FIFO, a folder, a device) is refused; on any error
// the old file stays as it was and zasto says in a few words what failed. An existing file keeps
// its permissions.
bool upisiCeluDatoteku(const std::string& putanja, const std::string& tekst, std::string& zasto);

// The same under a name that no file has yet: osnova + nastavak, or else osnova-2 + nastavak,
// osnova-3 + nastavak and on, so that a picture saved again never replaces one saved before.
// The name is claimed first (created, empty, only where nothing has it), then written whole as
// above; on an error the claim is taken back. putanja receives the name written.
bool upisiNovuDatoteku(const std::string& osnova, const std::string& nastavak,
                       const std::string& tekst, std::string& putanja, std::string& zasto);
