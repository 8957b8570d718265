#pragma once
// One 7-byte ring slot of the event buffer into an event line.

#include "events/EventLine.h"

#include <cstdint>
#include <span>

namespace kvt {

uint32_t decodeEventTime(uint16_t timeWord);
EventDate decodeEventDate(uint16_t dateWord);
// The letter an area number stands for in event texts: the character 64 + area.
char areaLetterOf(uint8_t area);

// `record` is exactly one slot; the caller cuts it out of a buffer of known size.
EventLine decodeEventRecord(std::span<const uint8_t, 7> record);

} // namespace kvt
