// Feeds fuzzed bytes to every monitor record decoder (`M`, `L`, `K`, `R` replies) and to
// the builders of the `p` and `r` records, and checks what comes out against the layouts.

#include "monitor/ActionRecord.h"
#include "monitor/BatteryVoltage.h"
#include "monitor/ClockRecord.h"
#include "monitor/IndicatorLights.h"
#include "monitor/KeyHistory.h"
#include "monitor/KeypadMonitor.h"
#include "monitor/KeypadStatus.h"
#include "monitor/LiveState.h"
#include "monitor/LiveStateValues.h"
#include "util/FormatError.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace {

// Aborts rather than throws, so a failed check cannot be swallowed by the catch blocks around it
// and the fuzzer records the input.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Checks the size rule from both sides: a decoder must throw FormatError below its layout size and
// must accept anything at or above it. With a layout of 43, 42 bytes have to be refused and 43 or
// 60 have to decode. A FormatError from later work in the callback counts as a refusal too, so on
// a long enough input it aborts.
template <typename Decode>
void refusedWhenShort(std::span<const std::uint8_t> input, std::size_t layout, Decode decode)
{
    try {
        decode(input);
        check(input.size() >= layout);
    } catch (const kvt::FormatError&) {
        check(input.size() < layout);
    }
}

// The colours are computed only to show that no byte value upsets the lookups; just the number of
// values and the length of the voltage text are checked.
void liveState(std::span<const std::uint8_t> input)
{
    refusedWhenShort(input, 43, [](auto bytes) {
        const kvt::LiveState s = kvt::decodeLiveState(bytes);
        for (std::uint8_t z : s.zones)
            (void)kvt::colourOf(kvt::zoneLight(z));
        for (std::uint8_t t : s.tampers)
            (void)kvt::colourOf(kvt::tamperLight(t));
        for (std::uint8_t a : s.areas)
            (void)kvt::colourOf(kvt::areaLight(a));
        (void)kvt::colourOf(kvt::panelTamperLight(s.alarms));
        check(kvt::liveStateValues(s).size() == 18);
        check(kvt::formatBatteryVoltage(s.batteryTwelfths).size() <= 5);
    });
}

void keypadRecords(std::span<const std::uint8_t> input)
{
    const kvt::KeypadTexts texts;
    refusedWhenShort(input, 33, [&](auto bytes) { (void)kvt::keyHistoryLines(kvt::decodeKeyHistory(bytes), texts); });
    refusedWhenShort(input, 42, [&](auto bytes) {
        const auto labels = kvt::keypadStatusLabels(kvt::decodeKeypadStatus(bytes), texts);
        check(labels.buffer.size() == 9 + 32);
        check(labels.bits.size() == 6 + 32);
    });
    if (!input.empty()) {
        kvt::KeypadMonitor monitor;
        try {
            // Choices 0 to 8 must be taken and 9 to 255 must throw.
            monitor.select(input[0]);
            check(input[0] <= 8);
        } catch (const std::out_of_range&) {
            check(input[0] > 8);
        }
        // Checked after a refusal as well: a rejected choice must not leave the monitor with a
        // request byte out of range.
        check(monitor.statusRequestByte() <= 8);
    }
}

void clock(std::span<const std::uint8_t> input)
{
    refusedWhenShort(input, 14, [](auto bytes) { (void)kvt::formatPanelClock(kvt::decodeClockRecord(bytes)); });
    if (input.size() < 14)
        return;
    // The remainders are wider than a real date and time, giving months 0 to 15, hours 0 to 31 and
    // minutes 0 to 63, so the builder's refusals are exercised too. Byte 0 serves twice: 125 gives
    // the year 2025 and, being odd, also sets the last rule.
    const kvt::LocalDateTime now{1900 + input[0], input[1] % 16, input[2] % 32,
                                 input[3] % 32,   input[4] % 64, input[5] % 64};
    const kvt::TimeZoneRules rules{
        {input[6], input[7], input[8], input[9]}, {input[10], input[11], input[12], input[13]}, (input[0] & 1) != 0};
    try {
        const kvt::ClockRecord record = kvt::buildClockRecord(now, rules);
        const kvt::PanelClock back = kvt::decodeClockRecord(record);
        // What was built must decode to the same moment. Hour and minute are compared as one
        // number, 13:45 being 825, and the year only by its last two digits, so a wrong century
        // would go unnoticed here.
        check(back.day == now.day && back.month == now.month && back.seconds == now.second);
        check(back.minutesSinceMidnight == now.hour * 60 + now.minute);
        check(back.year % 100 == now.year % 100);
        check(back.dayOfWeek >= 1 && back.dayOfWeek <= 7);
    } catch (const std::invalid_argument&) {
    }
}

// Uses 28 bytes: 3 for areas, 16 for bypasses, 8 for outputs and 1 for rights. The remainders keep
// each cast within 0 to 3 or 0 to 2.
void action(std::span<const std::uint8_t> input)
{
    if (input.size() < 28)
        return;
    kvt::ActionChoices choices;
    for (std::size_t i = 0; i < 3; ++i)
        choices.areas[i] = static_cast<kvt::AreaAction>(input[i] % 4);
    for (std::size_t i = 0; i < 16; ++i)
        choices.bypass[i] = static_cast<kvt::SwitchAction>(input[3 + i] % 3);
    for (std::size_t i = 0; i < 8; ++i)
        choices.outputs[i] = static_cast<kvt::SwitchAction>(input[19 + i] % 3);
    // The first four flags stay zero; the last three come from separate bits of byte 27, so all
    // eight combinations occur.
    const std::uint8_t flags[7] = {0,
                                   0,
                                   0,
                                   0,
                                   static_cast<std::uint8_t>(input[27] & 1),
                                   static_cast<std::uint8_t>(input[27] & 2),
                                   static_cast<std::uint8_t>(input[27] & 4)};
    const auto permissions = kvt::RealTimePermissions::of(kvt::OperatorRights(flags));
    try {
        const kvt::ActionRecord record = kvt::buildActionRecord(choices, permissions);
        // A byte that is not zero must carry its fixed bits: here 0x53 passes, while 0x40 alone
        // aborts.
        check(record[0] == 0 || (record[0] & 0x50) == 0x50);
        check(record[1] == 0 || (record[1] & 0x08) == 0x08);
        check(record[2] == 0 || (record[2] & 0x20) == 0x20);
        // Paired bytes may not share a set bit: 0x04 with 0x02 passes, 0x04 with 0x06 aborts.
        check((record[3] & record[4]) == 0);
        check((record[5] & record[7]) == 0 && (record[6] & record[8]) == 0);
        // Without the outputs permission, a record that is built at all must leave both of these
        // bytes zero.
        check(permissions.outputs || (record[3] == 0 && record[4] == 0));
    } catch (const kvt::ActionNotPermitted&) {
    }
}

} // namespace

// Every group reads the same input from its first byte. Shorter inputs reach only some of the
// decoders; 43 bytes pass every size test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    liveState(input);
    keypadRecords(input);
    clock(input);
    action(input);
    return 0;
}
