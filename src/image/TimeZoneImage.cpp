#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"
#include "util/LittleEndian.h"

namespace kvt::image {
namespace {

namespace T = TimeZoneRecord;

// Sunday to Saturday, then Inverted, in bits 0 to 7 of the entry's first byte.
constexpr unsigned kDayAndInvertedFlags = 8;
constexpr size_t kEntryStart = 1;
constexpr size_t kEntryEnd = 3;
// The panel counts the end minute as running to its 59th second.
constexpr uint8_t kEndSeconds = 59;

size_t timeZoneEntry(size_t tz) { return kTimeZoneEntries + tz * kTimeZoneEntrySize; }

} // namespace

void encodeTimeZones(const TZone_Class& timeZones, Image out)
{
    for (size_t t = 0; t < timeZones.count(); ++t) {
        ConstRecord r = timeZones.record(t);
        const size_t e = timeZoneEntry(t);
        out[e] = packFlags(r, T::Sunday, kDayAndInvertedFlags);
        writeU16(out, e + kEntryStart, secondsToMinutes(r.number(T::StartTime)));
        writeU16(out, e + kEntryEnd, secondsToMinutes(r.number(T::EndTime)));
    }
}

void decodeTimeZones(ConstImage in, TZone_Class& timeZones)
{
    for (size_t t = 0; t < timeZones.count(); ++t) {
        Record r = timeZones.record(t);
        const size_t e = timeZoneEntry(t);
        unpackFlags(r, T::Sunday, kDayAndInvertedFlags, in[e]);
        r.setNumber(T::StartTime, minutesToSeconds(readU16(in, e + kEntryStart), 0));
        r.setNumber(T::EndTime, minutesToSeconds(readU16(in, e + kEntryEnd), kEndSeconds));
    }
}

} // namespace kvt::image
