/*
 * Converts phone numbers between their records and block 2, where the parts of one number are
 * spread over three tables: mode, dial digits and flags. The same index n selects the entry in
 * each table.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"

namespace kvt::image {
namespace {

namespace N = NumberRecord;

constexpr unsigned kFlagCount = 7; // MonitorCall to IgnoreKissoff

// A view into the image, not a copy, so writing to it changes the image. Number 2 takes bytes 375
// + 2 x 16 = 407 to 422.
std::span<uint8_t> digits(Image image, size_t n)
{
    return image.subspan(kNumberDigits + n * kDialDigitsLength, kDialDigitsLength);
}
std::span<const uint8_t> digits(ConstImage image, size_t n)
{
    return image.subspan(kNumberDigits + n * kDialDigitsLength, kDialDigitsLength);
}

} // namespace

void encodeNumbers(const Numb_Class& numbers, Image out)
{
    // The tables have room for six numbers; a seventh mode would land on byte 359, where the dial
    // prefix starts.
    for (size_t n = 0; n < numbers.count(); ++n) {
        ConstRecord r = numbers.record(n);
        writeDialDigits(digits(out, n), r.text(N::Number));
        out[kNumberMode + n] = static_cast<uint8_t>(r.number(N::Mode));
        out[kNumberFlags + n] = packFlags(r, N::MonitorCall, kFlagCount);
    }
}

void decodeNumbers(ConstImage in, Numb_Class& numbers)
{
    for (size_t n = 0; n < numbers.count(); ++n) {
        Record r = numbers.record(n);
        r.setText(N::Number, readDialDigits(digits(in, n)));
        r.setNumber(N::Mode, in[kNumberMode + n]);
        unpackFlags(r, N::MonitorCall, kFlagCount, in[kNumberFlags + n]);
    }
}

} // namespace kvt::image
