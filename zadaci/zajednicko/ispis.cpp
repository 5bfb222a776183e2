/*
 * Writes program text to standard output unless muted, and keeps SIGPIPE from ending the process.
 */
#include "ispis.h"

#include <csignal>
#include <cstdio>

namespace {

bool tiho = false;

}  // namespace

void ispisiTekst(const char* tekst) {
    if (tiho) return;
    std::fputs(tekst, stdout);
    std::fflush(stdout);
}

void tihoIspisivanje(bool t) { tiho = t; }

void zanemariZatvorenIzlaz() { std::signal(SIGPIPE, SIG_IGN); }
