/*
 * Converts outputs between their records and the image, where one output's settings are scattered.
 * Its times lie in separate u16 tables and its flags and time zone masks in a five-byte entry, all
 * in block 1, while its status and PA messages are in block 5. Both directions walk the same time
 * list and entry offsets, which keeps them symmetrical.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"
#include "util/LittleEndian.h"

namespace kvt::image {
namespace {

namespace O = OutputRecord;

// Pairs a time field with the start of its table, so a time added to kTimes is both encoded and
// decoded.
struct OutputTime {
    const FieldDef* field;
    size_t offset;
};
constexpr OutputTime kTimes[] = {
    {&O::ResetTime, kOutputResetTime}, {&O::OnDelay, kOutputOnDelay}, {&O::PulseTime, kOutputPulseTime}};

constexpr unsigned kFlagBytes = 3; // 24 flags, Inverted to SmokeReset
constexpr size_t kEntryAutoTimeZoneMask = 3;
constexpr size_t kEntryTimeZoneMask = 4;

// Output 2 starts at 122 + 2 x 5 = 132: flags in 132 to 134, then the two masks in 135 and 136.
size_t outputEntry(size_t output) { return kOutputEntries + output * kOutputEntrySize; }

} // namespace

void encodeOutputs(const Output_Class& outputs, Image out)
{
    for (size_t o = 0; o < outputs.count(); ++o) {
        ConstRecord r = outputs.record(o);
        // Each table holds one time for all outputs, two bytes apart: the on delay of output 3 is
        // at 54 + 6 = 60.
        for (const OutputTime& t : kTimes)
            writeU16(out, t.offset + 2 * o, toTenths(r.number(*t.field)));
        const size_t e = outputEntry(o);
        // The last argument shifts the run within the flags counted from Inverted: byte 1 takes
        // flags 8 to 15.
        for (unsigned b = 0; b < kFlagBytes; ++b)
            out[e + b] = packFlags(r, O::Inverted, 8, b * 8);
        out[e + kEntryAutoTimeZoneMask] = static_cast<uint8_t>(r.number(O::AutoTimeZoneMask));
        out[e + kEntryTimeZoneMask] = static_cast<uint8_t>(r.number(O::TimeZoneMask));
        out[kOutputStatusMessage + o] = static_cast<uint8_t>(r.number(O::StatusMessage));
        out[kOutputOnMessage + o] = packPa(r.pa(O::OnMessage));
        out[kOutputOffMessage + o] = packPa(r.pa(O::OffMessage));
    }
}

void decodeOutputs(ConstImage in, Output_Class& outputs)
{
    for (size_t o = 0; o < outputs.count(); ++o) {
        Record r = outputs.record(o);
        for (const OutputTime& t : kTimes)
            r.setNumber(*t.field, fromTenths(readU16(in, t.offset + 2 * o)));
        const size_t e = outputEntry(o);
        for (unsigned b = 0; b < kFlagBytes; ++b)
            unpackFlags(r, O::Inverted, 8, in[e + b], b * 8);
        r.setNumber(O::AutoTimeZoneMask, in[e + kEntryAutoTimeZoneMask]);
        r.setNumber(O::TimeZoneMask, in[e + kEntryTimeZoneMask]);
        r.setNumber(O::StatusMessage, in[kOutputStatusMessage + o]);
        r.setPa(O::OnMessage, unpackPa(in[kOutputOnMessage + o]));
        r.setPa(O::OffMessage, unpackPa(in[kOutputOffMessage + o]));
    }
}

} // namespace kvt::image
