#pragma once

// A PO file read as a translator's tools write it (an entry a block, blocks apart by an empty
// line), for tests that compare what the programs say with the catalogue's own entries.

#include <fstream>
#include <string>
#include <vector>

struct UnosPo {
    std::string kontekst, izvorni, mnozina;
    std::vector<std::string> prevodi;  // one, or a noun's forms in order
    bool nejasan = false;              // marked fuzzy
};

// The text of a quoted line, its escapes undone.
inline std::string izNavodnika(const std::string& red) {
    std::string s;
    const std::size_t a = red.find('"'), b = red.rfind('"');
    for (std::size_t i = a + 1; i < b; ++i) {
        if (red[i] != '\\' || i + 1 >= b) {
            s += red[i];
            continue;
        }
        const char z = red[++i];
        s += z == 'n' ? '\n' : z == 't' ? '\t' : z;
    }
    return s;
}

// Every entry but the header, obsolete ones (#~) left out.
inline std::vector<UnosPo> procitajPo(const std::string& putanja) {
    std::ifstream f(putanja);
    std::vector<UnosPo> unosi;
    UnosPo u;
    std::string* deo = nullptr;
    const auto zavrsi = [&] {
        if (!u.izvorni.empty()) unosi.push_back(u);
        u = UnosPo{};
        deo = nullptr;
    };
    for (std::string red; std::getline(f, red);) {
        if (red.empty()) {
            zavrsi();
        } else if (red.rfind("#,", 0) == 0) {
            u.nejasan = u.nejasan || red.find("fuzzy") != std::string::npos;
        } else if (red[0] == '"') {
            if (deo != nullptr) *deo += izNavodnika(red);
        } else if (red.rfind("msgctxt ", 0) == 0) {
            deo = &u.kontekst;
        } else if (red.rfind("msgid_plural ", 0) == 0) {
            deo = &u.mnozina;
        } else if (red.rfind("msgid ", 0) == 0) {
            deo = &u.izvorni;
        } else if (red.rfind("msgstr", 0) == 0) {
            u.prevodi.emplace_back();
            deo = &u.prevodi.back();
        } else {
            continue;
        }
        if (deo != nullptr && red[0] != '"') *deo += izNavodnika(red);
    }
    zavrsi();
    return unosi;
}

// The translation of a text in those entries, or the text itself where they lack it.
inline std::string prevodIz(const std::vector<UnosPo>& unosi, const std::string& izvorni) {
    for (const UnosPo& u : unosi)
        if (u.izvorni == izvorni && u.kontekst.empty() && !u.prevodi.empty()) return u.prevodi[0];
    return izvorni;
}
