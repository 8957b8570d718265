/*
 * Converts area records to and from their places in the panel's memory image. Some values lie in
 * tables indexed by area, others together in one entry per area, which areaEntry() locates.
 * encodeAreas and decodeAreas walk the same fields in the same order and share kTimes and the
 * offset helpers, so a place changed there changes for both. Digit, time and PA codings come from
 * ImageCodes, and runs of flags go through packFlags and unpackFlags.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"
#include "util/LittleEndian.h"

namespace kvt::image {
namespace {

namespace A = AreaRecord;

// Times held ten-fold, and where each sits (3 x u16, area A first).
struct AreaTime {
    const FieldDef* field;
    // Where the first area's value starts; area a lies at offset + 2 * a, so the third area is 4
    // bytes further on.
    size_t offset;
    // True when the image holds ten times the record's value; false when it holds the value as it
    // is.
    bool scaled;
};
// StayEntryDelay is the one time here that is not multiplied. It is in the table because it is
// laid out like the others.
constexpr AreaTime kTimes[] = {
    {&A::ExitDelay, kAreaExitDelay, true},
    {&A::TwoTriggerTime, kAreaTwoTriggerTime, true},
    {&A::OtlTime, kAreaOtlTime, true},
    {&A::DayZoneKeypadTime, kAreaDayZoneKeypadTime, true},
    {&A::DayZoneOutputTime, kAreaDayZoneOutputTime, true},
    {&A::StayEntryDelay, kAreaStayEntryDelay, false},
};

constexpr unsigned kAreaPaMessageCount = 6;
constexpr unsigned kNotifyFlags = 6;
constexpr unsigned kEntryFlagBytes = 3;

// OutputControl flags 0 to 5 of one output go to bits 0 to 4 and 6 of the low entry byte;
// flags 6 to 13 to bits 0 to 7 of the high entry byte.
constexpr unsigned kLowFlags = 6;
// Flag 5 skips to bit 6, so bit 5 is written as 0 and not looked at when decoding. Valid only for
// flags below kLowFlags, which both callers check first.
unsigned lowFlagBit(unsigned flag) { return flag < 5 ? flag : 6; }

size_t areaEntry(size_t area) { return kAreaEntries + area * kAreaEntrySize; }
// PA bytes are grouped by message, three areas to a message: message 2 of area 1 is byte 3 * 2 + 1
// = 7. An area index above 2 would land in the next message's group.
size_t areaPaByte(size_t area, size_t message) { return kAreaPaMessages + 3 * message + area; }

} // namespace

// Relies on count() being at most 3, the room the per-area tables have.
void encodeAreas(const Partn_Class& areas, Image out)
{
    for (size_t a = 0; a < areas.count(); ++a) {
        ConstRecord r = areas.record(a);
        for (const AreaTime& t : kTimes) {
            uint32_t value = r.number(*t.field);
            writeU16(out, t.offset + 2 * a, t.scaled ? toTenths(value) : static_cast<uint16_t>(value));
        }

        const size_t e = areaEntry(a);
        // Both bytes are built from zero and then stored whole, so nothing remains of the image's
        // former flags. With flags 0, 5 and 6 set, low becomes 0x01 | 0x40 = 0x41 and high becomes
        // 0x01.
        for (unsigned j = 0; j < kOutputControlGroups; ++j) {
            uint8_t low = 0, high = 0;
            for (unsigned f = 0; f < kOutputControlFlags; ++f) {
                if (!r.outputControl(A::OutputControl, j, f))
                    continue;
                if (f < kLowFlags)
                    low |= static_cast<uint8_t>(1u << lowFlagBit(f));
                else
                    high |= static_cast<uint8_t>(1u << (f - kLowFlags));
            }
            out[e + kAreaEntryControlLow + j] = low;
            out[e + kAreaEntryControlHigh + j] = high;
        }
        out[e + kAreaEntryArmKeyKeypads] = static_cast<uint8_t>(r.number(A::ArmKeyKeypads));
        out[e + kAreaEntryStayKeyKeypads] = static_cast<uint8_t>(r.number(A::StayKeyKeypads));
        out[e + kAreaEntryTimeZoneMask] = static_cast<uint8_t>(r.number(A::TimeZoneMask));
        // Byte b takes the eight flags starting b * 8 after ArmOnlySealed, so the third byte holds
        // flags 16 to 23 of the run.
        for (unsigned b = 0; b < kEntryFlagBytes; ++b)
            out[e + kAreaEntryFlags + b] = packFlags(r, A::ArmOnlySealed, 8, b * 8);

        // Six flags fill bits 0 to 5; bits 6 and 7 are written as 0.
        out[kAreaNotify + a] = packFlags(r, A::NotifyArmDisarm, kNotifyFlags);
        out[kAreaCallScenario + a] = static_cast<uint8_t>(r.number(A::CallScenario));
        writeU16(out, kAreaDtmfAccessCode + 2 * a, static_cast<uint16_t>(r.number(A::DtmfAccessCode)));
        writeAccountDigits(out.subspan(kAreaAccountCode + kAccountCodeDigits * a, kAccountCodeDigits),
                           static_cast<uint16_t>(r.number(A::AccountCode)));
        out[kAreaStatusMessage + a] = static_cast<uint8_t>(r.number(A::StatusMessage));
        for (unsigned i = 0; i < kAreaPaMessageCount; ++i)
            out[areaPaByte(a, i)] = packPa(r.pa(A::PaMessages, i));
    }
}

// Writes through the record handle into the working copy; the image is only read.
void decodeAreas(ConstImage in, Partn_Class& areas)
{
    for (size_t a = 0; a < areas.count(); ++a) {
        Record r = areas.record(a);
        for (const AreaTime& t : kTimes) {
            uint16_t value = readU16(in, t.offset + 2 * a);
            r.setNumber(*t.field, t.scaled ? fromTenths(value) : value);
        }

        const size_t e = areaEntry(a);
        for (unsigned j = 0; j < kOutputControlGroups; ++j) {
            const uint8_t low = in[e + kAreaEntryControlLow + j];
            const uint8_t high = in[e + kAreaEntryControlHigh + j];
            for (unsigned f = 0; f < kOutputControlFlags; ++f) {
                // Shifts the flag's bit down to bit 0. The result is stored whether set or clear,
                // so a flag left over in the record is cleared.
                bool set = f < kLowFlags ? (low >> lowFlagBit(f)) & 1u : (high >> (f - kLowFlags)) & 1u;
                r.setOutputControl(A::OutputControl, j, f, set);
            }
        }
        r.setNumber(A::ArmKeyKeypads, in[e + kAreaEntryArmKeyKeypads]);
        r.setNumber(A::StayKeyKeypads, in[e + kAreaEntryStayKeyKeypads]);
        r.setNumber(A::TimeZoneMask, in[e + kAreaEntryTimeZoneMask]);
        for (unsigned b = 0; b < kEntryFlagBytes; ++b)
            unpackFlags(r, A::ArmOnlySealed, 8, in[e + kAreaEntryFlags + b], b * 8);

        unpackFlags(r, A::NotifyArmDisarm, kNotifyFlags, in[kAreaNotify + a]);
        r.setNumber(A::CallScenario, in[kAreaCallScenario + a]);
        r.setNumber(A::DtmfAccessCode, readU16(in, kAreaDtmfAccessCode + 2 * a));
        r.setNumber(A::AccountCode,
                    readAccountDigits(in.subspan(kAreaAccountCode + kAccountCodeDigits * a, kAccountCodeDigits)));
        r.setNumber(A::StatusMessage, in[kAreaStatusMessage + a]);
        for (unsigned i = 0; i < kAreaPaMessageCount; ++i)
            r.setPa(A::PaMessages, unpackPa(in[areaPaByte(a, i)]), i);
    }
}

} // namespace kvt::image
