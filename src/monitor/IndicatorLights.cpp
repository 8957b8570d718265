/*
 * Reduces state bytes and flags to one light value per indicator, then maps that value to a colour
 * and, except for flag lights, a legend. The priorities between simultaneous conditions are
 * settled wholly in the first step; the colour and legend functions are plain lookups on its
 * result. Nothing is stored between calls, so the same state gives the same light at each refresh.
 */
#include "monitor/IndicatorLights.h"

#include "monitor/Bits.h"
#include "monitor/LiveStateLayout.h"

namespace kvt {

// Several bits may be set at once, and the order of the tests decides which one is seen: a zone
// with both the entry timing and alarm bits shows entry timing.
ZoneLight zoneLight(uint8_t s)
{
    using namespace livestate;
    if (testBit(s, kZoneEntryTimingBit))
        return ZoneLight::EntryTiming;
    if (testBit(s, kZone24HourAlarmBit))
        return ZoneLight::TwentyFourHourAlarm;
    if (testBit(s, kZoneAlarmBit))
        return ZoneLight::Alarm;
    // Tested before the on bit, so a bypassed zone that is also on shows as bypassed.
    if (testBit(s, kZoneBypassedBit))
        return ZoneLight::Bypassed;
    if (testBit(s, kZoneOnBit))
        return ZoneLight::On;
    return ZoneLight::Off;
}

TamperLight tamperLight(uint8_t s)
{
    using namespace livestate;
    if (testBit(s, kTamperAlarmBit))
        return TamperLight::Alarm;
    if (testBit(s, kTamperRadioBit))
        return TamperLight::Radio;
    if (testBit(s, kTamperOnBit))
        return TamperLight::On;
    // Comes after the other tests, so a fault shows only when no alarm, radio or on bit is set.
    if (testBit(s, kTamperFaultBit))
        return TamperLight::Fault;
    return TamperLight::Off;
}

AreaLight areaLight(uint8_t s)
{
    using namespace livestate;
    // Either exit timing bit is enough, and both must clear before stay mode or armed can show.
    if (testBit(s, kAreaExitTimingBit) || testBit(s, kAreaExitTimingOtherBit))
        return AreaLight::ExitTiming;
    // Must precede the armed test, or an area with both bits set would show as plainly armed.
    if (testBit(s, kAreaStayBit))
        return AreaLight::StayMode;
    if (testBit(s, kAreaArmedBit))
        return AreaLight::Armed;
    return AreaLight::Disarmed;
}

OnOffLight onOffLight(bool on) { return on ? OnOffLight::On : OnOffLight::Off; }

FlagLight flagLight(bool set) { return set ? FlagLight::Set : FlagLight::Clear; }

// The alarm flag only chooses between two lit values; without the tamper flag itself the light
// stays off.
PanelTamperLight panelTamperLight(const SystemAlarms& alarms)
{
    if (!alarms.panelTamper)
        return PanelTamperLight::Off;
    return alarms.panelTamperAlarm ? PanelTamperLight::Alarm : PanelTamperLight::On;
}

// The switch names each enumerator and has no default, which lets a compiler warn when a new one
// is added. The return after it serves Off and any value outside the enum.
LightColour colourOf(ZoneLight light)
{
    switch (light) {
    case ZoneLight::EntryTiming: return LightColour::Aqua;
    case ZoneLight::TwentyFourHourAlarm: return LightColour::Fuchsia;
    case ZoneLight::Alarm: return LightColour::Red;
    case ZoneLight::Bypassed: return LightColour::Navy;
    case ZoneLight::On: return LightColour::Lime;
    case ZoneLight::Off: break;
    }
    return LightColour::Green;
}

// Colours have meaning only per indicator kind: fuchsia is radio here, a 24 hour alarm for a zone
// and stay mode for an area.
LightColour colourOf(TamperLight light)
{
    switch (light) {
    case TamperLight::Alarm: return LightColour::Red;
    case TamperLight::Radio: return LightColour::Fuchsia;
    case TamperLight::On: return LightColour::Lime;
    case TamperLight::Fault: return LightColour::Navy;
    case TamperLight::Off: break;
    }
    return LightColour::Green;
}

LightColour colourOf(AreaLight light)
{
    switch (light) {
    case AreaLight::ExitTiming: return LightColour::Aqua;
    case AreaLight::StayMode: return LightColour::Fuchsia;
    case AreaLight::Armed: return LightColour::Red;
    case AreaLight::Disarmed: break;
    }
    return LightColour::Green;
}

// Off is the darker green rather than a neutral colour, so lime against green is the whole
// difference.
LightColour colourOf(OnOffLight light) { return light == OnOffLight::On ? LightColour::Lime : LightColour::Green; }

// A set flag is red, unlike an output that is on, which is lime.
LightColour colourOf(FlagLight light) { return light == FlagLight::Set ? LightColour::Red : LightColour::Green; }

LightColour colourOf(PanelTamperLight light)
{
    switch (light) {
    case PanelTamperLight::Alarm: return LightColour::Red;
    case PanelTamperLight::On: return LightColour::Lime;
    case PanelTamperLight::Off: break;
    }
    return LightColour::Green;
}

// The views refer to string literals, so callers may keep them without copying.
std::string_view legendText(ZoneLight light)
{
    switch (light) {
    case ZoneLight::EntryTiming: return "Entry Timing";
    case ZoneLight::TwentyFourHourAlarm: return "24 Hour Alarm";
    case ZoneLight::Alarm: return "Alarm";
    case ZoneLight::Bypassed: return "Bypassed";
    case ZoneLight::On: return "On";
    case ZoneLight::Off: break;
    }
    return "Off";
}

std::string_view legendText(TamperLight light)
{
    switch (light) {
    case TamperLight::Alarm: return "Alarm";
    case TamperLight::Radio: return "Radio";
    case TamperLight::On: return "On";
    case TamperLight::Fault: return "Fault";
    case TamperLight::Off: break;
    }
    return "Off";
}

// The resting value reads "Disarmed" here, where the other legends say "Off".
std::string_view legendText(AreaLight light)
{
    switch (light) {
    case AreaLight::ExitTiming: return "Exit Timing";
    case AreaLight::StayMode: return "Stay Mode";
    case AreaLight::Armed: return "Armed";
    case AreaLight::Disarmed: break;
    }
    return "Disarmed";
}

std::string_view legendText(OnOffLight light) { return light == OnOffLight::On ? "On" : "Off"; }

std::string_view legendText(PanelTamperLight light)
{
    switch (light) {
    case PanelTamperLight::Alarm: return "Alarm";
    case PanelTamperLight::On: return "On";
    case PanelTamperLight::Off: break;
    }
    return "Off";
}

} // namespace kvt
