#include "sim/SampleEvents.h"

#include "util/LittleEndian.h"

#include <array>

namespace kvt {

void writeEventRecord(EventBuffer& buffer, size_t slot, uint8_t code, uint8_t area, uint8_t item,
                      const LocalDateTime& when)
{
    using namespace eventbuf;
    const size_t at = slotOffset(slot % kSlotCount);
    buffer[at + kCodeOffset] = code;
    buffer[at + kAreaOffset] = area;
    buffer[at + kItemOffset] = item;
    const auto time = static_cast<uint16_t>(((when.hour * 60 + when.minute) << kHalfSecondsBits) |
                                            ((when.second / 2) & kHalfSecondsMask));
    const auto date = static_cast<uint16_t>((when.day & kDayMask) | ((when.month & kMonthMask) << kMonthShift) |
                                            (((when.year % 100) & kYearMask) << kYearShift));
    writeU16(buffer, at + kTimeOffset, time);
    writeU16(buffer, at + kDateOffset, date);
}

EventBuffer sampleEventBuffer(const LocalDateTime& now)
{
    struct Sample {
        uint8_t code, area, item, hour, minute, second;
    };
    // Area A armed overnight, a zone activated and restored, disarmed in the morning, a mains
    // failure and its restoration.
    static constexpr std::array<Sample, 7> kSamples{{
        {23, 1, 1, 0, 5, 10},  // Area A Armed by User 1
        {1, 1, 3, 2, 14, 36},  // Zone 3 in Area A Activated
        {47, 1, 3, 2, 15, 2},  // Zone 3 in Area A Restored
        {34, 1, 1, 7, 30, 0},  // Area A Disarmed by User 1
        {17, 0, 0, 9, 41, 20}, // Mains Power has Failed
        {71, 0, 0, 9, 58, 44}, // Mains Power Restored
        {72, 0, 0, 10, 0, 0},  // PC to Panel Communications Established
    }};
    EventBuffer buffer{};
    for (size_t i = 0; i < kSamples.size(); ++i) {
        const Sample& s = kSamples[i];
        LocalDateTime when = now;
        when.hour = s.hour;
        when.minute = s.minute;
        when.second = s.second;
        writeEventRecord(buffer, i, s.code, s.area, s.item, when);
    }
    buffer[eventbuf::kRingPositionOffset] = static_cast<uint8_t>(kSamples.size());
    return buffer;
}

} // namespace kvt
