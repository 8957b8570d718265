/*
 * Copies learnt radio devices and pendants between their records and fixed-size entries in the
 * panel's memory image. encodeDevice and decodeDevice handle the head that both kinds share, and a
 * radio device needs nothing more. A pendant adds two flag bytes and an output mask to its entry,
 * and keeps its two 4+2 codes in separate tables with one byte per pendant.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"

#include <algorithm>

namespace kvt::image {
namespace {

namespace R = RadioRecord;
namespace P = PendantRecord;

// Radio devices and pendants begin alike: the 5-byte learnt code, the raw flag byte, the type.
constexpr size_t kFlagsByte = kDeviceCodeLength;
// With the 5-byte code at 0 to 4, the flags are byte 5 and the type is byte 6.
constexpr size_t kTypeByte = kDeviceCodeLength + 1;
constexpr unsigned kPendantFlags2Count = 6; // ControlOn to DelayedPanic

// The fields are parameters because the two record layouts have their own definitions for them.
// The code field must be kDeviceCodeLength bytes wide: the copy takes its full width, and a longer
// one would run into the flag byte.
void encodeDevice(ConstRecord r, const FieldDef& code, const FieldDef& flags, const FieldDef& type,
                  std::span<uint8_t> entry)
{
    auto raw = r.raw(code);
    std::copy(raw.begin(), raw.end(), entry.begin());
    // This flag byte is one number in the record, so it is copied whole and not gathered by
    // packFlags.
    entry[kFlagsByte] = static_cast<uint8_t>(r.number(flags));
    entry[kTypeByte] = static_cast<uint8_t>(r.number(type));
}

void decodeDevice(std::span<const uint8_t> entry, Record r, const FieldDef& code, const FieldDef& flags,
                  const FieldDef& type)
{
    // raw() gives a writable view of the record's bytes, so the copy lands in the record itself.
    std::copy_n(entry.begin(), kDeviceCodeLength, r.raw(code).begin());
    r.setNumber(flags, entry[kFlagsByte]);
    r.setNumber(type, entry[kTypeByte]);
}

} // namespace

void encodeRadios(const Radio_Class& radios, Image out)
{
    for (size_t d = 0; d < radios.count(); ++d)
        encodeDevice(radios.record(d), R::RadioCode, R::Flags, R::RadioType,
                     out.subspan(kRadioEntries + d * kRadioEntrySize, kRadioEntrySize));
}

void decodeRadios(ConstImage in, Radio_Class& radios)
{
    for (size_t d = 0; d < radios.count(); ++d)
        decodeDevice(in.subspan(kRadioEntries + d * kRadioEntrySize, kRadioEntrySize), radios.record(d), R::RadioCode,
                     R::Flags, R::RadioType);
}

void encodePendants(const Pend_Class& pendants, Image out)
{
    for (size_t p = 0; p < pendants.count(); ++p) {
        ConstRecord r = pendants.record(p);
        // Only the bytes named below are written; others in the entry keep what the image held.
        auto entry = out.subspan(kPendantEntries + p * kPendantEntrySize, kPendantEntrySize);
        encodeDevice(r, P::PendantCode, P::Flags, P::PendantType, entry);
        entry[kPendantFlags1] = packFlags(r, P::AreaA, 8);
        entry[kPendantFlags2] = packFlags(r, P::ControlOn, kPendantFlags2Count);
        entry[kPendantOutputMask] = static_cast<uint8_t>(r.number(P::OutputMask));
        // Code 0 is stored as 0xFF, a one-digit code such as 5 as 0x5F, and 0x1B as 0x1C, since
        // the panel writes digit B as C.
        out[kPendantFourTwoArm + p] = fourTwoToCodeByte(static_cast<uint8_t>(r.number(P::FourTwoArm)));
        out[kPendantFourTwoDisarm + p] = fourTwoToCodeByte(static_cast<uint8_t>(r.number(P::FourTwoDisarm)));
    }
}

void decodePendants(ConstImage in, Pend_Class& pendants)
{
    for (size_t p = 0; p < pendants.count(); ++p) {
        Record r = pendants.record(p);
        auto entry = in.subspan(kPendantEntries + p * kPendantEntrySize, kPendantEntrySize);
        decodeDevice(entry, r, P::PendantCode, P::Flags, P::PendantType);
        unpackFlags(r, P::AreaA, 8, entry[kPendantFlags1]);
        unpackFlags(r, P::ControlOn, kPendantFlags2Count, entry[kPendantFlags2]);
        r.setNumber(P::OutputMask, entry[kPendantOutputMask]);
        // Undoes the panel's digit coding: 0x1C gives 0x1B, 0x5F gives 5, and 0xFF gives 0.
        r.setNumber(P::FourTwoArm, codeByteToFourTwo(in[kPendantFourTwoArm + p]));
        r.setNumber(P::FourTwoDisarm, codeByteToFourTwo(in[kPendantFourTwoDisarm + p]));
    }
}

} // namespace kvt::image
