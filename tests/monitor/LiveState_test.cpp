/*
 * Follows a live state reply from raw bytes to what the user sees. decodeLiveState splits the 43
 * bytes into outputs, areas, time zones, zones, tampers, battery and system flags, leaving the
 * state bytes undecoded. The light functions then turn each state byte into one light by a fixed
 * order of rules, and colourOf and legendText give that light its colour and wording.
 * liveStateValues combines these steps into a list of named values. Battery text and the heartbeat
 * lights are tested separately.
 */
#include "monitor/BatteryVoltage.h"
#include "monitor/Heartbeat.h"
#include "monitor/IndicatorLights.h"
#include "monitor/LiveState.h"
#include "monitor/LiveStateValues.h"

#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace kvt;

namespace {

using Bytes = std::vector<uint8_t>;

// An `M` reply written out byte by byte.
const Bytes kReply = {
    0x81,                                           // outputs 1 and 8 on
    0x00, 0x20, 0x28,                               // areas: A disarmed, B armed, C armed in stay
    0x05,                                           // time zones 1 and 3
    0x00, 0x02, 0x04, 0x08, 0x10, 0x80, 0x14, 0x00, // zones 1-8
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, // zones 9-16
    0x20, 0x08, 0x02, 0x10, 0x00, 0x00, 0x00, 0x00, // tampers 1-8
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, // tampers 9-16
    165,                                            // battery 13.75 V
    0x65,                                           // mains fail, panel tamper, line failure, call failure
    0xB0,                                           // panel tamper in alarm colour, keypad tamper, panic
    0x01, 0x80,                                     // zones 1 and 16 bypassed
    0xEE,                                           // not used
};

// Bit maps are read from the lowest bit up: 0x81 is outputs 1 and 8, 0x05 time zones 1 and 3. The
// bypass map spans two bytes, low byte first, so 0x01, 0x80 means zones 1 and 16.
TEST(LiveState, DecodesAWrittenOutReply)
{
    const LiveState s = decodeLiveState(kReply);
    EXPECT_EQ(s.outputs, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
    EXPECT_EQ(s.areas, (std::array<uint8_t, 3>{0x00, 0x20, 0x28}));
    EXPECT_EQ(s.timeZones, (std::array<bool, 8>{true, false, true, false, false, false, false, false}));
    EXPECT_EQ(s.zones[1], 0x02);
    EXPECT_EQ(s.zones[15], 0x02);
    EXPECT_EQ(s.tampers[0], 0x20);
    EXPECT_EQ(s.tampers[15], 0x22);
    EXPECT_EQ(s.batteryTwelfths, 165);
    std::array<bool, 16> bypassed{};
    bypassed[0] = bypassed[15] = true;
    EXPECT_EQ(s.bypassed, bypassed);
    // 0x65 is 0x01 | 0x04 | 0x20 | 0x40 and 0xB0 is 0x10 | 0x20 | 0x80. Low battery, bit 0x02 of
    // the first byte, is the one flag left clear.
    EXPECT_EQ(s.alarms, (SystemAlarms{true, false, true, true, true, true, true, true}));
}

TEST(LiveState, EachSystemFlagComesFromItsOwnBit)
{
    // Each row gives a byte offset, a bit and a pointer to the member it must set. Since the whole
    // struct is compared, a bit that also set a second flag would fail.
    const std::pair<std::pair<int, uint8_t>, bool SystemAlarms::*> cases[] = {
        {{38, 0x01}, &SystemAlarms::mainsFail},    {{38, 0x02}, &SystemAlarms::lowBattery},
        {{38, 0x04}, &SystemAlarms::panelTamper},  {{38, 0x20}, &SystemAlarms::lineFailure},
        {{38, 0x40}, &SystemAlarms::callFailure},  {{39, 0x10}, &SystemAlarms::panelTamperAlarm},
        {{39, 0x20}, &SystemAlarms::keypadTamper}, {{39, 0x80}, &SystemAlarms::panic},
    };
    for (const auto& [where, member] : cases) {
        Bytes reply(43, 0);
        reply[static_cast<size_t>(where.first)] = where.second;
        SystemAlarms expected;
        expected.*member = true;
        EXPECT_EQ(decodeLiveState(reply).alarms, expected) << where.first << " " << int(where.second);
    }
}

TEST(LiveState, AShortReplyIsRefusedAndALongerOneReadToItsLayout)
{
    // 42 is one byte short of the layout. A byte behind the 43rd is ignored, as the longer reply
    // shows.
    for (size_t size : {size_t{0}, size_t{1}, size_t{42}})
        EXPECT_THROW(decodeLiveState(Bytes(size, 0xFF)), FormatError) << size;
    Bytes longer = kReply;
    longer.push_back(0xFF);
    EXPECT_EQ(decodeLiveState(longer), decodeLiveState(kReply));
}

TEST(IndicatorLights, ZoneFirstMatchingRuleWins)
{
    // The order is entry timing 0x10, 24 hour alarm 0x08, alarm 0x04, bypassed 0x80, on 0x02,
    // otherwise off. So 0x84 shows the alarm even though the zone is bypassed, while 0x82 shows
    // the bypass. 0x61 has none of these bits and stays off.
    const std::pair<uint8_t, ZoneLight> cases[] = {
        {0x00, ZoneLight::Off},
        {0x02, ZoneLight::On},
        {0x80, ZoneLight::Bypassed},
        {0x04, ZoneLight::Alarm},
        {0x08, ZoneLight::TwentyFourHourAlarm},
        {0x10, ZoneLight::EntryTiming},
        {0x14, ZoneLight::EntryTiming}, // entry timing wins over alarm
        {0x0C, ZoneLight::TwentyFourHourAlarm},
        {0x84, ZoneLight::Alarm},
        {0x82, ZoneLight::Bypassed},
        {0x61, ZoneLight::Off},
        {0xFF, ZoneLight::EntryTiming},
    };
    for (const auto& [state, light] : cases)
        EXPECT_EQ(zoneLight(state), light) << std::hex << int(state);
}

TEST(IndicatorLights, TamperFirstMatchingRuleWins)
{
    // Alarm 0x20 comes first, then radio 0x08, on 0x02 and fault 0x10. Fault ranks below on, so
    // 0x12 reads as on, and 0x3A, with all four bits set, reads as alarm.
    const std::pair<uint8_t, TamperLight> cases[] = {
        {0x00, TamperLight::Off},   {0x02, TamperLight::On},    {0x10, TamperLight::Fault},
        {0x12, TamperLight::On},    {0x08, TamperLight::Radio}, {0x0A, TamperLight::Radio},
        {0x20, TamperLight::Alarm}, {0x3A, TamperLight::Alarm}, {0xC5, TamperLight::Off},
    };
    for (const auto& [state, light] : cases)
        EXPECT_EQ(tamperLight(state), light) << std::hex << int(state);
}

TEST(IndicatorLights, AreaFirstMatchingRuleWins)
{
    // Either 0x04 or 0x10 means exit timing and wins over the rest. Stay 0x08 is tested before
    // armed 0x20, otherwise 0x28 would show as plain armed.
    const std::pair<uint8_t, AreaLight> cases[] = {
        {0x00, AreaLight::Disarmed},   {0x20, AreaLight::Armed},      {0x28, AreaLight::StayMode},
        {0x04, AreaLight::ExitTiming}, {0x10, AreaLight::ExitTiming}, {0x3C, AreaLight::ExitTiming},
        {0x08, AreaLight::StayMode},   {0xC3, AreaLight::Disarmed},
    };
    for (const auto& [state, light] : cases)
        EXPECT_EQ(areaLight(state), light) << std::hex << int(state);
}

// Two flags from different reply bytes make one light with three states, walked through here on a
// single struct, so the order of the assignments matters.
TEST(IndicatorLights, PanelTamperIsRedOnlyWithTheAlarmColourBit)
{
    SystemAlarms a;
    EXPECT_EQ(panelTamperLight(a), PanelTamperLight::Off);
    a.panelTamperAlarm = true; // without the tamper itself the alarm bit means nothing
    EXPECT_EQ(panelTamperLight(a), PanelTamperLight::Off);
    a.panelTamper = true;
    EXPECT_EQ(panelTamperLight(a), PanelTamperLight::Alarm);
    a.panelTamperAlarm = false;
    EXPECT_EQ(panelTamperLight(a), PanelTamperLight::On);
}

// The light types share colours but not meanings: fuchsia is a 24 hour alarm for a zone, radio for
// a tamper and stay mode for an area. The legend text is what tells them apart.
TEST(IndicatorLights, ColoursAndLegends)
{
    EXPECT_EQ(colourOf(ZoneLight::EntryTiming), LightColour::Aqua);
    EXPECT_EQ(colourOf(ZoneLight::TwentyFourHourAlarm), LightColour::Fuchsia);
    EXPECT_EQ(colourOf(ZoneLight::Alarm), LightColour::Red);
    EXPECT_EQ(colourOf(ZoneLight::Bypassed), LightColour::Navy);
    EXPECT_EQ(colourOf(ZoneLight::On), LightColour::Lime);
    EXPECT_EQ(colourOf(ZoneLight::Off), LightColour::Green);
    EXPECT_EQ(colourOf(TamperLight::Radio), LightColour::Fuchsia);
    EXPECT_EQ(colourOf(TamperLight::Fault), LightColour::Navy);
    EXPECT_EQ(colourOf(AreaLight::ExitTiming), LightColour::Aqua);
    EXPECT_EQ(colourOf(AreaLight::StayMode), LightColour::Fuchsia);
    EXPECT_EQ(colourOf(AreaLight::Armed), LightColour::Red);
    EXPECT_EQ(colourOf(AreaLight::Disarmed), LightColour::Green);
    EXPECT_EQ(colourOf(onOffLight(true)), LightColour::Lime);
    EXPECT_EQ(colourOf(flagLight(true)), LightColour::Red);
    EXPECT_EQ(colourOf(flagLight(false)), LightColour::Green);
    EXPECT_EQ(colourOf(PanelTamperLight::On), LightColour::Lime);

    EXPECT_EQ(legendText(ZoneLight::TwentyFourHourAlarm), "24 Hour Alarm");
    EXPECT_EQ(legendText(ZoneLight::EntryTiming), "Entry Timing");
    EXPECT_EQ(legendText(TamperLight::Fault), "Fault");
    EXPECT_EQ(legendText(AreaLight::StayMode), "Stay Mode");
    EXPECT_EQ(legendText(AreaLight::ExitTiming), "Exit Timing");
    EXPECT_EQ(legendText(OnOffLight::Off), "Off");
}

TEST(BatteryVoltage, TwelfthsShownWithTwoDecimals)
{
    // The byte counts twelfths of a volt, so 165 / 12 = 13.75. The second decimal is rounded: 11 /
    // 12 = 0.9167 gives .92 and 17 / 12 gives 1.42. Below one volt no leading zero is written.
    const std::pair<uint8_t, const char*> cases[] = {
        {165, "13.75"}, {144, "12.00"}, {0, ".00"},   {1, ".08"},     {11, ".92"},
        {12, "1.00"},   {13, "1.08"},   {17, "1.42"}, {255, "21.25"},
    };
    for (const auto& [twelfths, text] : cases)
        EXPECT_EQ(formatBatteryVoltage(twelfths), text) << int(twelfths);
    EXPECT_EQ(batteryLabel("Battery Voltage", 165), "Battery Voltage 13.75");
}

// The first light is lit after the first beat, and exactly one of the two is lit after each beat.
TEST(Heartbeat, TheTwoLightsAlternateAtEveryRefresh)
{
    Heartbeat h;
    std::vector<bool> first;
    for (int i = 0; i < 4; ++i) {
        h.beat();
        first.push_back(h.firstLit());
        EXPECT_NE(h.firstLit(), h.secondLit());
    }
    EXPECT_EQ(first, (std::vector<bool>{true, false, true, false}));
}

TEST(LiveStateValues, NamedValuesOfASnapshot)
{
    const LiveValues values = liveStateValues(decodeLiveState(kReply));
    std::vector<std::string> names;
    for (const auto& [name, value] : values)
        names.push_back(name);
    // The order of the names is checked along with the names. The alarm colour bit has no entry of
    // its own because it is folded into the text of panelTamper.
    EXPECT_EQ(names, (std::vector<std::string>{"outputs", "timeZones", "areas", "areaStates", "zones", "zoneStates",
                                               "bypassed", "tampers", "tamperStates", "batteryVoltage",
                                               "batteryTwelfths", "mainsFail", "lowBattery", "panelTamper",
                                               "keypadTamper", "lineFailure", "callFailure", "panic"}));
    auto valueOf = [&](const std::string& name) {
        for (const auto& [n, v] : values)
            if (n == name)
                return v;
        // ADD_FAILURE records the missing name but does not leave the lambda, so a default value
        // still has to be returned.
        ADD_FAILURE() << name;
        return LiveValue{};
    };
    EXPECT_EQ(std::get<std::vector<std::string>>(valueOf("areas")),
              (std::vector<std::string>{"Disarmed", "Armed", "Stay Mode"}));
    // The vector is copied out because valueOf returns a temporary, which is gone at the end of
    // the statement.
    const auto zones = std::get<std::vector<std::string>>(valueOf("zones"));
    // Labels come from the state bytes alone. Zone 1 is set in the bypass map, yet its state byte
    // is 0x00 and it reads "Off"; zone 6 reads "Bypassed" because of 0x80 in its own byte.
    EXPECT_EQ(std::vector<std::string>(zones.begin(), zones.begin() + 8),
              (std::vector<std::string>{"Off", "On", "Alarm", "24 Hour Alarm", "Entry Timing", "Bypassed",
                                        "Entry Timing", "Off"}));
    const auto tampers = std::get<std::vector<std::string>>(valueOf("tampers"));
    EXPECT_EQ(std::vector<std::string>(tampers.begin(), tampers.begin() + 4),
              (std::vector<std::string>{"Alarm", "Radio", "On", "Fault"}));
    // The raw bytes 0x00, 0x20 and 0x28 are passed on as plain integers beside their labels.
    EXPECT_EQ(std::get<std::vector<int>>(valueOf("areaStates")), (std::vector<int>{0, 32, 40}));
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf("batteryVoltage")), 13.75);
    EXPECT_EQ(std::get<int>(valueOf("batteryTwelfths")), 165);
    // Both the tamper bit 0x04 and the alarm colour bit 0x10 are set in the reply, hence "Alarm"
    // and not "On".
    EXPECT_EQ(std::get<std::string>(valueOf("panelTamper")), "Alarm");
    EXPECT_FALSE(std::get<bool>(valueOf("lowBattery")));
    EXPECT_TRUE(std::get<bool>(valueOf("panic")));
}

} // namespace
