#pragma once
#include "events/EventBufferLayout.h"
#include "monitor/ClockRecord.h"

namespace kvt {

// A ring with a handful of events of the day of `now`, as a panel that has been in use holds.
EventBuffer sampleEventBuffer(const LocalDateTime& now);

// One ring slot: the event code, area, item and when it happened, packed as the panel packs it.
void writeEventRecord(EventBuffer& buffer, size_t slot, uint8_t code, uint8_t area, uint8_t item,
                      const LocalDateTime& when);

} // namespace kvt
