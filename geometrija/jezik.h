#pragma once

// The language of every word the programs print and draw. The texts in the sources are Serbian
// and stay the default, byte for byte; another language comes from a GNU gettext catalogue (a
// po/LANG.po compiled in), where a text it lacks stays Serbian. xgettext finds the texts by these
// functions' names (po/izvuci.sh).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A text marked for the catalogue where it stands, translated where it is used (a statement
// given before the language is known): prevedi(tekst) later.
constexpr const char* zaPrevod(const char* tekst) { return tekst; }

// The text in the current language.
const char* prevedi(const char* tekst);
// The same where one Serbian text needs two translations: kontekst tells them apart.
const char* prevediU(const char* kontekst, const char* tekst);
// The noun that goes with the count n: Serbian's three forms (1 krug, 2 kruga, 5 krugova), or
// the catalogue's own forms by its rule.
const char* prevediBroj(long n, const char* jedan, const char* dva, const char* pet);

// The text with its %s filled in order, or %1$s, %2$s ... by number (a translation may change the
// order); %% is a percent sign. A directive without its argument stays as it stands.
std::string oblikuj(const char* obrazac, std::initializer_list<std::string_view> delovi);

constexpr const char* IZVORNI_JEZIK = "sr";

// The languages there are: "sr" first, then the catalogues' (po/LINGUAS).
std::vector<std::string> poznatiJezici();
// Chooses one of them; false, and the language as it was, for any other.
bool izaberiJezik(const std::string& kod);
// The one chosen: "sr" until another is.
const std::string& jezik();
