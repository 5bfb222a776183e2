#pragma once

// What the exercises keep beside their handles (vezbe_inverzije.h): the set, the round it is at,
// the answer's kind, each checked round's answer and score; and what its words, its report and
// its record (zapis_vezbe.h) read of it.

#include "vezbe.h"

#include <string>
#include <vector>

// A checked round's answer as it was given, so that its score can be given again exactly: the
// answer, whether it had been moved, and the share of the radius that earned full marks then.
struct Provera {
    Odgovor odgovor;
    bool dirnut = false;
    double pun = PUN_POGODAK;
};

struct Vezba {
    int seme = 1;
    bool zadato = false;  // the teacher's seed: every student the same sets
    int nivo = 1;
    int set = 1;  // of that seed: each set its own rounds (semeSeta)
    std::vector<Runda> runde;
    int runda = 0;  // RUNDI_U_SETU once the set is over
    bool provereno = false;
    Oblik odgovor = Oblik::TACKA;
    bool dirnut = false;  // the answer moved since the round began
    std::vector<Provera> provere;
    std::vector<Ocena> ocene;  // one for each check, from it
    // When the set began (the clock's seconds), its seconds up to the last check, and in all.
    double pocetak = 0, proteklo = 0, trajanje = 0;
};

// Whether the set is over: its last round checked and gone past.
bool gotovo(const Vezba& v);
// The set's score: its rounds' points, rounded once.
int rezultat(const Vezba& v);
// With that many decimals, as a script reads it.
std::string decimalno(double v, int decimala);
// The rounds of the set it is at.
void napraviRunde(Vezba& v);
