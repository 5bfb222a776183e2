// A page reads no files: its pictures come from the device through the page.

#include "citanje_slike.h"

#include "jezik.h"

bool procitajSliku(const std::string& putanja, std::shared_ptr<const Raster>&, std::string& zasto) {
    zasto = oblikuj(prevedi("na stranici se slika %s ne cita iz datoteke; izaberite je dugmetom"),
                    {putanja});
    return false;
}
