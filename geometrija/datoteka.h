#pragma once

// A file written whole or not at all, for the pictures a program saves beside the user.

#include <string>

// Writes the text to putanja: into a new file in the same folder, flushed to the disk and
// checked, then renamed over the name. A symlink of that name is thus replaced, never followed;
// a name that is something else than a file (a FIFO, a folder, a device) is refused; on any error
// the old file stays as it was and zasto says in a few words what failed. An existing file keeps
// its permissions.
bool upisiCeluDatoteku(const std::string& putanja, const std::string& tekst, std::string& zasto);
