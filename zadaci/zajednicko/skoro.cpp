/*
 * Gives an empty string when exact, otherwise the translated tolerance note.
 */
#include "skoro.h"

#include "jezik.h"

std::string skoro(bool tacno) {
    return tacno ? std::string()
                 : prevedi(" (skoro: tako je do na 1e-5 velicine crteza, ne tacno)");
}
