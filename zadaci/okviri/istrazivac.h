#pragma once

// The frame of the programs with handles, its chief header. A program hands the frame its
// handles and what it builds from them (program_sa_ruckama.h); a frame then flows one way:
//   events (dogadjaji_istrazivaca.h: the mouse, fingers, keys, the clock)
//     -> commands on one state value (stanje_istrazivaca.h)
//     -> the figure built from that state (figura_istrazivaca.h)
//     -> its words placed and the figure walked once (raspored.h, slikanje.h)
//     -> the GL painter into the window, or the SVG painter (slika_istrazivaca.h).
// pokretanje_istrazivanja.h takes a program from its command line to its window, and
// tasteri_istrazivaca.h holds the keys.

#include "dogadjaji_istrazivaca.h"
#include "figura_istrazivaca.h"
#include "hvatanje.h"
#include "ispis_brojeva.h"
#include "jezik.h"
#include "krive.h"
#include "pokretanje_istrazivanja.h"
#include "primitivi.h"
#include "program_sa_ruckama.h"
#include "raspored.h"
#include "slika_duzi.h"
#include "slika_istrazivaca.h"
#include "slikanje.h"
#include "stanje_istrazivaca.h"
#include "tacna_inverzija.h"
#include "tasteri_istrazivaca.h"
