/*
 * Turns the raw ring buffer into event lines. They are collected in a local vector that replaces
 * the old list only when decoding has finished, so an exception on the way leaves the list intact.
 */
#include "events/EventList.h"

#include "events/EventBufferLayout.h"
#include "events/EventRecord.h"
#include "util/FormatError.h"

#include <string>
#include <utility>

namespace kvt {

void EventList::Decode(std::span<const uint8_t> buffer)
{
    if (buffer.size() != eventbuf::kBufferSize)
        throw FormatError("the event buffer is " + std::to_string(buffer.size()) + " bytes instead of " +
                          std::to_string(eventbuf::kBufferSize));

    std::vector<EventLine> lines;
    lines.reserve(kMaxLines);
    size_t slot = buffer[eventbuf::kRingPositionOffset];
    for (size_t step = 0; step < eventbuf::kSlotCount; ++step) {
        // Steps back before reading: ring position 0 gives (0 + 256 - 1) % 256 = 255, position 5
        // gives slot 4.
        slot = (slot + eventbuf::kSlotCount - 1) % eventbuf::kSlotCount;
        const auto record = buffer.subspan(eventbuf::slotOffset(slot)).first<eventbuf::kRecordSize>();
        if (record[eventbuf::kCodeOffset] == eventbuf::kEmptySlotCode)
            break;
        lines.push_back(decodeEventRecord(record));
    }
    lines_ = std::move(lines);
}

} // namespace kvt
