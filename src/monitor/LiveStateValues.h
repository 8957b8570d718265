#pragma once
// The live state as named values, so that a caller can print a snapshot (one JSON object,
// say) without knowing the record's layout. Lights are given by their legend texts, next to
// the raw state bytes they come from.

#include "monitor/LiveState.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kvt {

using LiveValue =
    std::variant<bool, int, double, std::string, std::vector<bool>, std::vector<int>, std::vector<std::string>>;
using LiveValues = std::vector<std::pair<std::string, LiveValue>>;

// In a fixed order: outputs, timeZones, areas, areaStates, zones, zoneStates, bypassed,
// tampers, tamperStates, batteryVoltage, batteryTwelfths, mainsFail, lowBattery, panelTamper,
// keypadTamper, lineFailure, callFailure, panic.
LiveValues liveStateValues(const LiveState& state);

} // namespace kvt
