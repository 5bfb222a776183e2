#include "pokretanje_istrazivanja.h"

#include "argumenti.h"
#include "dogadjaji_istrazivaca.h"
#include "figura_istrazivaca.h"
#include "jezik.h"
#include "naredba_ekrana.h"
#include "okruzenje.h"
#include "okvir.h"
#include "opis_programa.h"
#include "pregled.h"
#include "scena.h"
#include "slika_istrazivaca.h"
#include "stanje_istrazivaca.h"
#include "tasteri_istrazivaca.h"
#include "zadat_pogled.h"

#include <cstdlib>
#include <cstring>

namespace {

// Once, as the main loop is entered: the page told what the program can do, the motion started
// where it should be.
void naPocetku() {
    StanjeIstrazivaca& s = tekuceStanje();
    s.uPetlji = true;
    javiMogucnosti(s.program.korak != nullptr, dugmadPrograma(s.program));
    javiDugmad(stanjeDugmadi(s.program));
    // The clock starts only if pokreniAnimaciju asks for it through sat; a figure that stays still
    // is reported as not moving.
    if (s.kreniNaPocetku) {
        if (pokreniAnimaciju(s).sat) pokreniSat();
    } else {
        javiAnimaciju(false);
    }
}

std::string pomoc(const std::string& program, const Istrazivac& i) {
    std::string s = uputstvo(program, i.imena, i.rucke, i.opsezi);
    for (const BrojPrograma& b : i.brojevi) s += std::string(b.ime) + "=n: " + b.opis + "\n";
    for (const ZapisPrograma& z : i.zapisi) s += std::string(z.ime) + "=...: " + z.opis + "\n";
    if (i.korak != nullptr)
        s += prevedi("KRECE=0 ili 1: stoji ili se krece na pocetku (zadati polozaji: stoji)\n");
    return s + pomocTastera(i);
}

// A whole number as written: digits only, and few enough for an int (4294967298 is no step 2).
bool ceoBroj(const std::string& v) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the later atoi cannot
    // overflow. An empty value or a minus sign is refused, while "007" passes and is read as 7.
    return !v.empty() && v.size() <= 9 && v.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void pripremiIstrazivanje(const char* tekst, const Istrazivac& istrazivac) {
    R = 5;
    ispisiTekst(prevedi(tekst));
    StanjeIstrazivaca& s = tekuceStanje();
    const std::string ime = s.imePrograma;
    s = StanjeIstrazivaca{};
    s.imePrograma = ime;
    s.program = istrazivac;
    s.tece = true;
    if (s.program.naPocetku != nullptr) s.program.naPocetku(s.program);
    postaviPrste();
    sagradi(s);
    obuhvatiCrtez(s);
    s.argumentiOkvira = argumentiEkrana(s);
}

int pokreniIstrazivanje(int argc, char** argv, const char* naslov, const char* tekst,
                        NapraviIstrazivaca napravi, const char* grupa) {
    zanemariZatvorenIzlaz();
    PodeljeniArgumenti a = podeliArgumente(argc, argv);
    const Istrazivac istrazivac = napravi();
    const std::string program = imePrograma(argc, argv);
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--help") {
        ispisiTekst(pomoc(program, istrazivac).c_str());
        return 0;
    }
    if (a.greska.empty() && a.nasi.size() == 1 && a.nasi[0] == "--opis") {
        tihoIspisivanje(true);
        Istrazivac opisan = istrazivac;
        for (const BrojPrograma& b : istrazivac.brojevi) {
            const std::string dato = " " + istrazivac.stalno;
            const std::size_t i = dato.find(" " + std::string(b.ime) + "=");
            if (i != std::string::npos)
                b.postavi(std::atoi(dato.c_str() + i + std::strlen(b.ime) + 2), opisan);
        }
        pripremiIstrazivanje(tekst, opisan);
        // The camera fitted along both axes, as the window's reshape fits it.
        OpisPrograma o{program,      grupa,        prevedi(naslov), prevedi(tekst),
                       opisan.imena, opisan.rucke, opisan.opsezi};
        o.stalno = istrazivac.stalno;
        o.krece = istrazivac.korak != nullptr;
        o.uklopljenaKamera = true;
        o.dugmad = dugmadPrograma(opisan);
        o.stanjeDugmadi = stanjeDugmadi(opisan);
        return ispisiOpisPrograma(o);
    }
    Istrazivac zadat = istrazivac;
    std::string greska = a.greska;
    std::vector<std::string> nasi = a.nasi;
    // What a link keeps beside the positions: the view, the program's own number, the motion.
    ZadatPogled pogled;
    bool imaPogled = false;
    int krece = -1;
    std::string vrednost, argument;
    if (greska.empty() && izdvojiArgument(nasi, "POGLED", vrednost, argument, greska)) {
        std::string zasto;
        imaPogled = procitajZadatPogled(vrednost, pogled, zasto);
        if (!imaPogled) greska = odbijenArgument(argument, zasto, zadat.imena);
    }
    if (greska.empty() && istrazivac.korak != nullptr &&
        izdvojiArgument(nasi, "KRECE", vrednost, argument, greska)) {
        if (vrednost == "0" || vrednost == "1") {
            krece = vrednost == "1" ? 1 : 0;
        } else {
            greska = odbijenArgument(argument, prevedi("KRECE je 0 (stoji) ili 1 (krece se)"),
                                     zadat.imena);
        }
    }
    for (const BrojPrograma& b : istrazivac.brojevi)
        if (greska.empty() && izdvojiArgument(nasi, b.ime, vrednost, argument, greska) &&
            (!ceoBroj(vrednost) || !b.postavi(std::atoi(vrednost.c_str()), zadat)))
            greska = odbijenArgument(argument, b.opis, zadat.imena);
    for (const ZapisPrograma& z : istrazivac.zapisi)
        if (greska.empty() && izdvojiArgument(nasi, z.ime, vrednost, argument, greska) &&
            !z.postavi(vrednost, zadat)) {
            const std::string zasto = z.zasto != nullptr ? z.zasto(zadat) : std::string();
            greska = odbijenArgument(argument, zasto.empty() ? z.opis : zasto, zadat.imena);
        }
    // The positions as drags from where the program's own number has put the handles.
    const Istrazivac pocetni = zadat;
    std::vector<int> izArgumenta;
    std::vector<bool> jedanBroj(istrazivac.imena.size(), false);
    if (istrazivac.krugURuci) jedanBroj.back() = true;
    // Natively a bad argument ends the program here; a page keeps the start positions.
    std::vector<TacnaTacka> tacni;
    const bool procitano = greska.empty() &&
                           procitajPolozaje(nasi, zadat.imena, zadat.rucke, greska, &izArgumenta,
                                            &jedanBroj, &tacni) &&
                           poluprecnikUOpsegu(pocetni, nasi, zadat.rucke, izArgumenta, greska) &&
                           polozajiUOpsegu(pocetni, nasi, zadat.rucke, izArgumenta, greska);
    if (!procitano) {
        odbijArgumente(program + ": " + greska);
        zadat = istrazivac;
    } else {
        // Kept for the numbers while each handle stays where its decimals put it (the first
        // figure's build forgets those that the range put elsewhere).
        zadat.zadate = tacni;
        if (imaPogled) zadajPogled(pogled);
    }
    tekuceStanje().imePrograma = program;
    pripremiIstrazivanje(tekst, zadat);
    // Given positions start a moving figure still, to show what was asked for, unless KRECE says.
    bool dato = false;
    for (const int i : izArgumenta) dato = dato || i >= 0;
    tekuceStanje().kreniNaPocetku = !procitano || (krece >= 0 ? krece == 1 : !dato);
    javiPolozaj(argumentiZa(zadat.imena, zadat.rucke), true);
    a.glut.push_back(nullptr);
    pokreniPrikaz(
        static_cast<int>(a.glut.size()) - 1, a.glut.data(),
        {prikazIstrazivaca, klikIstrazivaca, pomeranjeIstrazivaca, pasivnoIstrazivaca,
         tasterIstrazivaca, specijalniIstrazivaca, naPocetku, Ravni::PO_KAMERI, pratiNaredbu});
    return 0;
}
