#pragma once

// What every program prints on the console.

// Prints the text as it stands, never as a format, and flushes it before any window opens;
// nothing while the program describes itself (--opis).
void ispisiTekst(const char* tekst);
void tihoIspisivanje(bool tiho);

// A closed standard output (a pipe whose reader has gone) does not end the program.
void zanemariZatvorenIzlaz();
