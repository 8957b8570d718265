/*
 * Converts the operator's selector choices into the nine bytes of the p command. Rights are
 * checked first, so a refused request throws before a byte is built; then the bytes are filled
 * from masks of the items that have one particular choice. A selector holds one value, so an item
 * cannot appear in both the on and the off mask.
 */
#include "monitor/ActionRecord.h"

#include "util/LittleEndian.h"

#include <algorithm>

namespace kvt {

namespace {

template <typename Action, size_t N>
bool anyChosen(const std::array<Action, N>& choices)
{
    return std::any_of(choices.begin(), choices.end(), [](Action a) { return a != Action::None; });
}

// Bit n set where item n+1 has `wanted` chosen.
template <typename Action, size_t N>
uint16_t maskOf(const std::array<Action, N>& choices, Action wanted)
{
    // Choosing items 1 and 3 gives binary 101, or 5. Sixteen bits hold the longest group, the
    // zones.
    uint16_t mask = 0;
    for (size_t n = 0; n < N; ++n)
        if (choices[n] == wanted)
            mask = static_cast<uint16_t>(mask | (1u << n));
    return mask;
}

// The override right is required even when nothing is chosen; the group rights matter only for
// groups with a choice.
void checkPermitted(const ActionChoices& choices, const RealTimePermissions& permissions)
{
    if (!permissions.override)
        throw ActionNotPermitted("Override needs the right \"Overrride Outputs\", \"Override Bypass\" or "
                                 "\"Arm/Disarm\"");
    if (!permissions.areas && anyChosen(choices.areas))
        throw ActionNotPermitted("arming or disarming an area needs the right \"Arm/Disarm\"");
    if (!permissions.bypass && anyChosen(choices.bypass))
        throw ActionNotPermitted("bypassing a zone needs the right \"Override Bypass\"");
    if (!permissions.outputs && anyChosen(choices.outputs))
        throw ActionNotPermitted("switching an output needs the right \"Overrride Outputs\"");
}

uint8_t areaByte(const ActionChoices& choices, AreaAction wanted, uint8_t marker)
{
    const auto areas = static_cast<uint8_t>(maskOf(choices.areas, wanted));
    // Disarming areas A and C gives 0x05 | 0x50 = 0x55; with no area the marker is left out and
    // the byte stays zero.
    return areas == 0 ? 0 : static_cast<uint8_t>(areas | marker);
}

} // namespace

ActionRecord buildActionRecord(const ActionChoices& choices, const RealTimePermissions& permissions)
{
    checkPermitted(choices, permissions);
    ActionRecord record{};
    record[action::kDisarmOffset] = areaByte(choices, AreaAction::Disarm, action::kDisarmMarker);
    record[action::kArmOffset] = areaByte(choices, AreaAction::Arm, action::kArmMarker);
    record[action::kStayOffset] = areaByte(choices, AreaAction::Stay, action::kStayMarker);
    record[action::kOutputsOnOffset] = static_cast<uint8_t>(maskOf(choices.outputs, SwitchAction::On));
    record[action::kOutputsOffOffset] = static_cast<uint8_t>(maskOf(choices.outputs, SwitchAction::Off));
    // Zones 1 and 16 give 0x8001, stored as 01 80.
    writeU16(record, action::kBypassOffset, maskOf(choices.bypass, SwitchAction::On));
    writeU16(record, action::kUnbypassOffset, maskOf(choices.bypass, SwitchAction::Off));
    return record;
}

} // namespace kvt
