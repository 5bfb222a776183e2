/*
 * Reads a plural rule out of a catalogue's header and works out the form for a count. The text
 * after plural= is split into words, a recursive-descent parser turns them into nodes in one flat
 * vector, linked by index, and a recursive walk from the last node gives the form's number. A rule
 * that fails at any stage is dropped whole and the default one returned, so half-read nodes never
 * reach the caller.
 */
#include "mnozina.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace {

// The first match wins, so a two-character sign must stand before its own beginning: with "<"
// ahead of "<=", "n<=1" would give "<" and then fail on "=".
const char* const ZNACI[] = {"==", "!=", "<=", ">=", "&&", "||", "<", ">", "!", "?",
                             ":",  "(",  ")",  "+",  "-",  "*",  "/", "%", "n"};

// The expression's words; false for a sign the rule cannot hold.
bool reci(const std::string& s, std::vector<std::string>& reci) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t') {
            ++i;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(s[i])) != 0) {
            std::size_t j = i;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) != 0) ++j;
            reci.push_back(s.substr(i, j - i));
            i = j;
            continue;
        }
        bool nadjen = false;
        for (const char* z : ZNACI) {
            const std::string znak = z;
            if (s.compare(i, znak.size(), znak) == 0) {
                reci.push_back(znak);
                i += znak.size();
                nadjen = true;
                break;
            }
        }
        if (!nadjen) return false;
    }
    return true;
}

// Recursive descent over C's precedence, as gettext itself reads the expression.
struct Citac {
    // Both vectors are held by reference and must outlive the parser.
    const std::vector<std::string>& reci;
    std::vector<CvorPravila>& cvorovi;
    std::size_t i = 0;
    // Once false it stays false. Parsing still returns valid indices after an error, so the caller
    // need look only at the end.
    bool dobro = true;

    bool uzmi(const char* znak) {
        if (i < reci.size() && reci[i] == znak) {
            ++i;
            return true;
        }
        return false;
    }
    // Operands are stored before the node that uses them, so their indices are always lower than
    // its own.
    int cvor(CvorPravila c) {
        cvorovi.push_back(std::move(c));
        return static_cast<int>(cvorovi.size()) - 1;
    }
    int prvi() {
        if (uzmi("n")) return cvor({"n"});
        if (i < reci.size() && std::isdigit(static_cast<unsigned char>(reci[i][0])) != 0)
            return cvor({"#", std::strtoul(reci[i++].c_str(), nullptr, 10)});
        // Parentheses leave no node: the grouping is kept by the tree's shape.
        if (uzmi("(")) {
            const int u = uslov();
            if (!uzmi(")")) dobro = false;
            return u;
        }
        // Nothing fits here: a number node of 0 stands in, so that the caller still has an index
        // to link to.
        dobro = false;
        return cvor({"#"});
    }
    int jednoclan() {
        if (uzmi("!")) return cvor({"!", 0, jednoclan()});
        return prvi();
    }
    // One level of left-associative operators over the next tighter level. The node made so far
    // becomes the left operand of the next, so "n-2-1" is read as (n-2)-1.
    int niz(std::initializer_list<const char*> znaci, int (Citac::*sledeci)()) {
        int a = (this->*sledeci)();
        for (bool dalje = true; dalje && dobro;) {
            dalje = false;
            for (const char* znak : znaci) {
                if (!uzmi(znak)) continue;
                const int b = (this->*sledeci)();
                a = cvor({znak, 0, a, b});
                dalje = true;
                break;
            }
        }
        return a;
    }
    int puta() { return niz({"*", "/", "%"}, &Citac::jednoclan); }
    int plus() { return niz({"+", "-"}, &Citac::puta); }
    int poredjenje() { return niz({"<=", ">=", "<", ">"}, &Citac::plus); }
    int jednakost() { return niz({"==", "!="}, &Citac::poredjenje); }
    int obe() { return niz({"&&"}, &Citac::jednakost); }
    int bilo() { return niz({"||"}, &Citac::obe); }
    // The loosest level. The last branch is read by uslov again, so a chain a ? b : c ? d : e
    // groups to the right, as rules with three cases need.
    int uslov() {
        const int a = bilo();
        if (!uzmi("?")) return a;
        const int b = uslov();
        if (!uzmi(":")) dobro = false;
        const int c = uslov();
        return cvor({"?:", 0, a, b, c});
    }
};

// The arithmetic is unsigned, so 0 - 1 wraps to the largest value instead of going negative. "?:",
// "&&" and "||" walk only the operands they need.
unsigned long vrednost(const std::vector<CvorPravila>& cvorovi, int i, unsigned long n) {
    const CvorPravila& c = cvorovi[static_cast<std::size_t>(i)];
    if (c.znak == "n") return n;
    if (c.znak == "#") return c.broj;
    const unsigned long a = vrednost(cvorovi, c.a, n);
    if (c.znak == "!") return a == 0 ? 1 : 0;
    if (c.znak == "?:") return vrednost(cvorovi, a != 0 ? c.b : c.c, n);
    if (c.znak == "&&") return a != 0 && vrednost(cvorovi, c.b, n) != 0 ? 1 : 0;
    if (c.znak == "||") return a != 0 || vrednost(cvorovi, c.b, n) != 0 ? 1 : 0;
    const unsigned long b = vrednost(cvorovi, c.b, n);
    if (c.znak == "*") return a * b;
    // Division by zero gives 0, not a crash, in a rule that asks for it.
    if (c.znak == "/") return b == 0 ? 0 : a / b;
    if (c.znak == "%") return b == 0 ? 0 : a % b;
    if (c.znak == "+") return a + b;
    if (c.znak == "-") return a - b;
    if (c.znak == "<") return a < b ? 1 : 0;
    if (c.znak == ">") return a > b ? 1 : 0;
    if (c.znak == "<=") return a <= b ? 1 : 0;
    if (c.znak == ">=") return a >= b ? 1 : 0;
    if (c.znak == "==") return a == b ? 1 : 0;
    return a != b ? 1 : 0;  // "!="
}

// The value of name=...; in the header's Plural-Forms line, without its ';'.
std::string deo(const std::string& red, const std::string& ime) {
    // "plural=" does not match inside "nplurals=", where an s comes before the sign.
    const std::size_t p = red.find(ime + "=");
    if (p == std::string::npos) return "";
    const std::size_t pocetak = p + ime.size() + 1;
    const std::size_t kraj = red.find(';', pocetak);
    return red.substr(pocetak, kraj == std::string::npos ? std::string::npos : kraj - pocetak);
}

}  // namespace

PraviloMnozine procitajPravilo(const std::string& zaglavlje) {
    PraviloMnozine p;
    const std::size_t pocetak = zaglavlje.find("Plural-Forms:");
    if (pocetak == std::string::npos) return p;
    // With no newline, npos - pocetak is still at least what remains, so the line runs to the
    // header's end.
    const std::string red = zaglavlje.substr(pocetak, zaglavlje.find('\n', pocetak) - pocetak);
    // A missing or non-numeric count reads as 0 and is refused below.
    const unsigned long oblika = std::strtoul(deo(red, "nplurals").c_str(), nullptr, 10);
    std::vector<std::string> r;
    if (oblika < 1 || !reci(deo(red, "plural"), r)) return p;
    // For "(n != 1)" the nodes are 0: n, 1: the number 1, 2: "!=" on 0 and 1, then the root's copy
    // at 3, where oblikZa starts.
    std::vector<CvorPravila> cvorovi;
    Citac citac{r, cvorovi};
    const int koren = citac.uslov();
    // Words left over, as in "n 1", refuse the rule too.
    if (!citac.dobro || citac.i != r.size()) return p;
    // The root last, so that the rule needs no index of its own.
    cvorovi.push_back(cvorovi[static_cast<std::size_t>(koren)]);
    p.cvorovi = std::move(cvorovi);
    p.oblika = oblika;
    return p;
}

unsigned long oblikZa(const PraviloMnozine& pravilo, unsigned long n) {
    const unsigned long oblik =
        pravilo.cvorovi.empty()
            ? (n != 1 ? 1 : 0)
            : vrednost(pravilo.cvorovi, static_cast<int>(pravilo.cvorovi.size()) - 1, n);
    // A result past the last form gives the last: 5 with two forms becomes 1.
    return oblik < pravilo.oblika ? oblik : pravilo.oblika - 1;
}
