#pragma once

// What the frame of the programs with handles tells the place it runs in. In a window these
// do little; a web page shows them beside its canvas.

#include <string>

// The numbers as they are now, after every step.
void javiOpis(const std::string& opis);
// The handles' positions, as the program's arguments would give them: at the start, and again
// each time a handle has come to rest (a release, a key).
void javiPolozaj(const std::string& argumenti, bool naPocetku);
// The handle the keys move now, -1 for none, and its name with its position ("C(8.00, 8.00)"),
// for a page to say which it is.
void javiIzbor(int rucka, const std::string& ime);
// An argument that cannot be read: in a window the program says so and ends with status 2.
void odbijArgumente(const std::string& poruka);
// What the program can do beside the mouse, for a page's buttons: whether its figure moves by
// itself (Space), and its own keys, each "key:what it does", separated by '|'.
void javiMogucnosti(bool krece, const std::string& tasteri);
// Whether the figure moves now (at the start, and at every Space).
void javiAnimaciju(bool krece);
// The program's buttons as they stand, after every change (tasteri_istrazivaca.h's stanjeDugmadi).
void javiDugmad(const std::string& stanja);
// The figure in words (opis_crteza.h), after every change: a page ties it to its canvas for a
// screen reader.
void javiOpisCrteza(const std::string& opis);
// An exercise's result (a round checked, a set ended): in a window its line for a script to
// read, on a page the same as JSON, which the page posts to the page that embeds it and reports
// to a school's LMS.
void javiRezultat(const std::string& red, const std::string& json);
// The command line that gives back what the screen shows, printed beside the numbers when a
// handle comes to rest, for a teacher to copy: in a window "naredba: PROG ...", on a page
// nothing (its address holds the same).
void ispisiNaredbu(const std::string& naredba);
// Whether the program runs on a web page, whose address gives its arguments: its words for a
// refused one are the page's, not the command line's.
bool naStranici();
// Whether the numbers stand in the picture's corner: in a window always; on a page not when its
// canvas is narrow, where the page shows them below it.
bool brojeviUCrtezu();
