/*
 * Moves the single miscellaneous-options record between its store and the image. The flag bytes
 * and plain numbers sit in block 1, the PA messages in the last eight bytes of block 5. Encode and
 * decode share the same offsets and flag runs, so a change to one side must be mirrored in the
 * other.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"

namespace kvt::image {
namespace {

namespace M = MiscRecord;

constexpr unsigned kFlags1 = 8; // MainsIgnore to AreaCShared
constexpr unsigned kFlags2 = 5; // TamperEol to RemoteOutputs
constexpr unsigned kPaMessageCount = 8;

} // namespace

void encodeMisc(const Misc_Class& misc, Image out)
{
    ConstRecord r = misc.record(0);
    out[kMiscFlags1] = packFlags(r, M::MainsIgnore, kFlags1);
    out[kMiscFlags2] = packFlags(r, M::TamperEol, kFlags2);
    // These numbers get one byte each and must fit 0 to 255; the cast keeps only the low eight
    // bits, so 300 would be stored as 44.
    out[kMiscZoneScanCount] = static_cast<uint8_t>(r.number(M::ZoneScanCount));
    out[kMiscDuressDigit] = static_cast<uint8_t>(r.number(M::DuressDigit));
    out[kMiscRadioSupervisoryPeriod] = static_cast<uint8_t>(r.number(M::RadioSupervisoryPeriod));
    out[kMiscZoneActivationTimeout] = static_cast<uint8_t>(r.number(M::ZoneActivationTimeout));
    // Message i goes to byte 1789 + i, so message 7 fills 1796, the last byte of the image.
    for (unsigned i = 0; i < kPaMessageCount; ++i)
        out[kMiscPaMessages + i] = packPa(r.pa(M::PaMessages, i));
}

void decodeMisc(ConstImage in, Misc_Class& misc)
{
    Record r = misc.record(0);
    unpackFlags(r, M::MainsIgnore, kFlags1, in[kMiscFlags1]);
    unpackFlags(r, M::TamperEol, kFlags2, in[kMiscFlags2]);
    r.setNumber(M::ZoneScanCount, in[kMiscZoneScanCount]);
    r.setNumber(M::DuressDigit, in[kMiscDuressDigit]);
    r.setNumber(M::RadioSupervisoryPeriod, in[kMiscRadioSupervisoryPeriod]);
    r.setNumber(M::ZoneActivationTimeout, in[kMiscZoneActivationTimeout]);
    for (unsigned i = 0; i < kPaMessageCount; ++i)
        r.setPa(M::PaMessages, unpackPa(in[kMiscPaMessages + i]), i);
}

} // namespace kvt::image
