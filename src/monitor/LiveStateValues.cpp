/*
 * Flattens a decoded live state into name and value pairs for a caller to print. Flags stay
 * booleans, while state bytes go out twice: as the legend text their light rule picks and as plain
 * numbers. The order of the calls in liveStateValues is the order of the output.
 */
#include "monitor/LiveStateValues.h"

#include "monitor/BatteryVoltage.h"
#include "monitor/IndicatorLights.h"

#include <array>

namespace kvt {

namespace {

template <size_t N>
std::vector<bool> flags(const std::array<bool, N>& bits)
{
    return std::vector<bool>(bits.begin(), bits.end());
}

template <size_t N>
std::vector<int> numbers(const std::array<uint8_t, N>& bytes)
{
    return std::vector<int>(bytes.begin(), bytes.end());
}

template <size_t N, typename Rule>
std::vector<std::string> legends(const std::array<uint8_t, N>& bytes, Rule rule)
{
    std::vector<std::string> texts;
    // Each byte goes through the rule to a light and from there to its legend, so the texts keep
    // the order of the bytes.
    for (uint8_t b : bytes)
        texts.emplace_back(legendText(rule(b)));
    return texts;
}

} // namespace

LiveValues liveStateValues(const LiveState& s)
{
    const SystemAlarms& a = s.alarms;
    LiveValues values;
    values.emplace_back("outputs", flags(s.outputs));
    values.emplace_back("timeZones", flags(s.timeZones));
    values.emplace_back("areas", legends(s.areas, areaLight));
    values.emplace_back("areaStates", numbers(s.areas));
    values.emplace_back("zones", legends(s.zones, zoneLight));
    values.emplace_back("zoneStates", numbers(s.zones));
    values.emplace_back("bypassed", flags(s.bypassed));
    values.emplace_back("tampers", legends(s.tampers, tamperLight));
    values.emplace_back("tamperStates", numbers(s.tampers));
    // Dividing by a double keeps the fraction: 1365 hundredths become 13.65, where integer
    // division would leave 13.
    values.emplace_back("batteryVoltage", batteryHundredths(s.batteryTwelfths) / 100.0);
    values.emplace_back("batteryTwelfths", static_cast<int>(s.batteryTwelfths));
    values.emplace_back("mainsFail", a.mainsFail);
    values.emplace_back("lowBattery", a.lowBattery);
    // The explicit std::string selects the variant's text alternative.
    values.emplace_back("panelTamper", std::string(legendText(panelTamperLight(a))));
    values.emplace_back("keypadTamper", a.keypadTamper);
    values.emplace_back("lineFailure", a.lineFailure);
    values.emplace_back("callFailure", a.callFailure);
    values.emplace_back("panic", a.panic);
    return values;
}

} // namespace kvt
