#pragma once

// What a program with handles printed, without the command lines ("naredba: PROG ...") that it
// prints beside the numbers when a handle comes to rest.

#include <algorithm>
#include <string>

inline std::string bezNaredbi(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t kraj = std::min(s.find('\n', i), s.size() - 1) + 1;
        if (s.compare(i, 9, "naredba: ") != 0) r += s.substr(i, kraj - i);
        i = kraj;
    }
    return r;
}
