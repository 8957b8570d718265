#pragma once
// The frames the program sends, one builder per kind (address 0 and count 0 unless stated).

#include "link/Frame.h"
#include "monitor/ActionRecord.h"
#include "monitor/ClockRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kvt {

// A request without data: identify, idle poll, read clock, live state, key history, clear events,
// end of connection.
Frame plainRequest(char letter);
// Read memory: the count is the number of bytes asked for (at most 64); no data follows.
Frame readRequest(uint16_t address, uint8_t count);
// Write memory: at most 32 bytes; more is refused with std::invalid_argument.
Frame writeRequest(uint16_t address, std::span<const uint8_t> bytes);
Frame securityCodeRequest(uint32_t code);
Frame clockRequest(const ClockRecord& record);
Frame actionRequest(const ActionRecord& record);
Frame keypadStatusRequest(uint8_t keypad);

} // namespace kvt
