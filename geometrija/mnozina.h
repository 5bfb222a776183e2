#pragma once

// A catalogue's rule for which form of a noun goes with a count: the C expression of its header's
// Plural-Forms line (plural=(n != 1); for English, three cases for Serbian), read once.

#include <string>
#include <vector>

struct CvorPravila {
    std::string znak;  // "n", "#" (a number), "?:", "!", or the operator ("==", "%", "&&" ...)
    unsigned long broj = 0;
    int a = -1, b = -1, c = -1;  // the operands, indices into the rule's nodes
};

struct PraviloMnozine {
    std::vector<CvorPravila> cvorovi;  // the root last; empty for English's rule, n != 1
    unsigned long oblika = 2;          // nplurals
};

// The rule of a header ("Plural-Forms: nplurals=2; plural=(n != 1);\n"), or English's when the
// header has none or it does not read.
PraviloMnozine procitajPravilo(const std::string& zaglavlje);
// The form for n, always below the rule's nplurals.
unsigned long oblikZa(const PraviloMnozine& pravilo, unsigned long n);
