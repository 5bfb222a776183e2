/*
 * Turns the exercises' rounds, scores and key steps into plain numbers, keeping nothing between
 * calls: seed and level alone pick the rounds again each time.
 */
#include "vezbe_racun.h"

#include "program_sa_ruckama.h"
#include "vezbe.h"

std::vector<RundaTacke> rundeZaTest(std::uint64_t seme, int nivo) {
    std::vector<RundaTacke> v;
    for (const Runda& r : rundeVezbe(seme, nivo)) {
        const Tacka a = zaokruzena(pocetakOdgovora(r));
        const TacnaTacka s = slikaTackeRunde(r);
        v.push_back({a.x, a.y, s.x, s.y, oblikSlike(r.vrsta) == Oblik::KRUG, r.k.r});
    }
    return v;
}

OcenaTacke oceniTacku(std::uint64_t seme, int nivo, int i, float x, float y, double pun) {
    // Here i counts from 0 and must be below the set's size; a point answer repeats its one
    // position as both points.
    const Ocena c = oceni(rundeVezbe(seme, nivo)[static_cast<std::size_t>(i)],
                          {Oblik::TACKA, {x, y}, {x, y}}, pun);
    return {c.greska, c.udeo, c.poeni};
}

float korakTastera(float x, bool saShiftom, int smer) {
    return korakNaMrezi(x, saShiftom ? KORAK_TASTERA_SA_SHIFTOM : KORAK_TASTERA, smer);
}
