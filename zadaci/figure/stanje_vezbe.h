#pragma once

// What the exercises keep beside their handles (vezbe_inverzije.h): the set, the round it is at,
// the answer's kind and the rounds' scores; and what its words and its report both read of it.

#include "vezbe.h"

#include <string>
#include <vector>

struct Vezba {
    int seme = 1;
    bool zadato = false;  // the teacher's seed: every set the same rounds
    int nivo = 1;
    std::vector<Runda> runde;
    int runda = 0;  // RUNDI_U_SETU once the set is over
    bool provereno = false;
    Oblik odgovor = Oblik::TACKA;
    std::vector<Ocena> ocene;
    double pocetak = 0, trajanje = 0;
};

// Whether the set is over: its last round checked and gone past.
bool gotovo(const Vezba& v);
// The set's score: its rounds' points, rounded once.
int rezultat(const Vezba& v);
// With that many decimals, as a script reads it.
std::string decimalno(double v, int decimala);
