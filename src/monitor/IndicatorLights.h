#pragma once
// What each light of the real-time monitor shows, one enum per kind of indicator, and the
// colour and legend text of each value. Where several bits of a state byte are set, the
// first matching rule wins, in the order the enums list them.

#include "monitor/LiveState.h"

#include <cstdint>
#include <string_view>

namespace kvt {

// Colours by name; the window maps them to its toolkit's shades.
enum class LightColour : uint8_t { Aqua, Fuchsia, Red, Navy, Lime, Green };

enum class ZoneLight : uint8_t { EntryTiming, TwentyFourHourAlarm, Alarm, Bypassed, On, Off };
enum class TamperLight : uint8_t { Alarm, Radio, On, Fault, Off };
enum class AreaLight : uint8_t { ExitTiming, StayMode, Armed, Disarmed };
// Outputs, time zones and the bypass light beside each zone.
enum class OnOffLight : uint8_t { On, Off };
// "Mains Fail", "Low Battery", "Line Failure", "Call Failure", "Panic" and "Keypad".
enum class FlagLight : uint8_t { Set, Clear };
enum class PanelTamperLight : uint8_t { Alarm, On, Off };

ZoneLight zoneLight(uint8_t zoneState);
TamperLight tamperLight(uint8_t tamperState);
AreaLight areaLight(uint8_t areaState);
OnOffLight onOffLight(bool on);
FlagLight flagLight(bool set);
PanelTamperLight panelTamperLight(const SystemAlarms& alarms);

LightColour colourOf(ZoneLight light);
LightColour colourOf(TamperLight light);
LightColour colourOf(AreaLight light);
LightColour colourOf(OnOffLight light);
LightColour colourOf(FlagLight light);
LightColour colourOf(PanelTamperLight light);

// The legends' texts ("Entry Timing", "Radio", "Stay Mode", "On", ...).
std::string_view legendText(ZoneLight light);
std::string_view legendText(TamperLight light);
std::string_view legendText(AreaLight light);
std::string_view legendText(OnOffLight light);
std::string_view legendText(PanelTamperLight light);

} // namespace kvt
