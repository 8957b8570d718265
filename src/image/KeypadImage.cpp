#include "image/ImageCodecs.h"

namespace kvt::image {

namespace K = KeypadRecord;

// Image byte 166 + i is a bit set over the keypads for the keypad field at record offset
// AreaA + i (AreaA to LedsOffArmed).
void encodeKeypads(const Kbd_Class& keypads, Image out)
{
    for (size_t k = 0; k < keypads.count(); ++k) {
        ConstRecord r = keypads.record(k);
        for (size_t i = 0; i < kKeypadOptionCount; ++i)
            if (r.bytes()[K::AreaA.offset + i] != 0)
                out[kKeypadOptions + i] |= static_cast<uint8_t>(1u << k);
    }
}

void decodeKeypads(ConstImage in, Kbd_Class& keypads)
{
    for (size_t k = 0; k < keypads.count(); ++k) {
        Record r = keypads.record(k);
        for (size_t i = 0; i < kKeypadOptionCount; ++i)
            r.bytes()[K::AreaA.offset + i] = (in[kKeypadOptions + i] >> k) & 1u;
    }
}

} // namespace kvt::image
