// libFuzzer's target: any bytes as a picture's file, decoded as the programs decode it. Built by
// fuzz_slike.sh with clang's sanitizers; whatever the bytes, the decoder answers without a crash,
// a hang or a read past what it was given, and a picture it gives has the pixels it says.

#include "dekodiranje_slike.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bajtovi, std::size_t n) {
    const DekodiranaSlika d = dekodirajSliku(bajtovi, n);
    if (d.ishod == DekodiranaSlika::Ishod::SLIKA) {
        const Raster& r = *d.raster;
        if (r.sirina != d.sirina || r.visina != d.visina ||
            static_cast<long>(r.pikseli.size()) != d.sirina * d.visina ||
            d.sirina * d.visina > NAJVISE_PIKSELA_SLIKE)
            std::abort();
    }
    return 0;
}
