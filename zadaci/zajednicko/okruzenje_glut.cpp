#include "okruzenje.h"

#include "jezik.h"

#include <cstdio>
#include <cstdlib>

// The window draws the numbers itself, and its positions are those typed on the command line.
void javiOpis(const std::string&) {}
void javiPolozaj(const std::string&, bool) {}
void javiIzbor(int, const std::string&) {}
void javiMogucnosti(bool, const std::string&) {}
void javiAnimaciju(bool) {}
void javiDugmad(const std::string&) {}
void javiOpisCrteza(const std::string&) {}

void odbijArgumente(const std::string& poruka) {
    std::fputs((poruka + "\n").c_str(), stderr);
    std::exit(2);
}

bool brojeviUCrtezu() { return true; }

void javiRezultat(const std::string& red, const std::string&) {
    std::fputs((red + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void ispisiNaredbu(const std::string& naredba) {
    std::fputs(oblikuj(prevedi("naredba: %s\n"), {naredba}).c_str(), stdout);
    std::fflush(stdout);  // for a script that reads it now, through a pipe
}

bool naStranici() { return false; }
