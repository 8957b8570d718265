/*
 * Pins down the nine bytes built from an operator's choices, and the rights that decide whether
 * they may be built at all. Bytes 0 to 2 carry the areas to disarm, arm and arm in stay, 3 and 4
 * the outputs on and off, 5 and 6 bypass on, 7 and 8 bypass off. Rights flags are first turned
 * into RealTimePermissions, and buildActionRecord throws ActionNotPermitted when the choices go
 * beyond them.
 */
#include "monitor/ActionRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace kvt;

namespace {

const RealTimePermissions kAll{true, true, true, true};

// Each number is used directly as an index, so it must lie between 0 and 31.
std::array<uint8_t, 32> rightsWith(const std::vector<int>& granted)
{
    std::array<uint8_t, 32> flags{};
    for (int n : granted)
        flags[static_cast<size_t>(n)] = 1;
    return flags;
}

TEST(ActionRecord, NothingChosenGivesNineZeroBytes)
{
    EXPECT_EQ(buildActionRecord({}, kAll), (ActionRecord{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

struct AreaCase {
    std::array<AreaAction, 3> areas;
    ActionRecord record;
};

TEST(ActionRecord, AreaBitsWithTheirMarkerBits)
{
    using A = AreaAction;
    // A byte that names an area also gets fixed marker bits: 0x50 for disarm, 0x08 for arm, 0x20
    // for stay. Arming A and C gives 0x08 | 0x01 | 0x04 = 0x0D, while a byte without areas stays
    // zero.
    const AreaCase cases[] = {
        {{A::Arm, A::None, A::Arm}, {0x00, 0x0D, 0x00, 0, 0, 0, 0, 0, 0}},
        {{A::None, A::Disarm, A::None}, {0x52, 0x00, 0x00, 0, 0, 0, 0, 0, 0}},
        {{A::Disarm, A::Disarm, A::Disarm}, {0x57, 0x00, 0x00, 0, 0, 0, 0, 0, 0}},
        {{A::Stay, A::None, A::None}, {0x00, 0x00, 0x21, 0, 0, 0, 0, 0, 0}},
        {{A::Disarm, A::Arm, A::Stay}, {0x51, 0x0A, 0x24, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ActionChoices choices;
        choices.areas = c.areas;
        EXPECT_EQ(buildActionRecord(choices, kAll), c.record);
    }
}

TEST(ActionRecord, OutputsAndBypassMapsLowByteFirst)
{
    ActionChoices choices;
    choices.outputs[0] = SwitchAction::On;
    choices.outputs[7] = SwitchAction::On;
    choices.outputs[2] = SwitchAction::Off;
    // Zone n uses bit n - 1 of a 16-bit map. Zone 10 is bit 9, so 0x02 in the second byte; zones 9
    // and 16 off give 0x01 | 0x80 = 0x81.
    choices.bypass[0] = SwitchAction::On;   // zone 1
    choices.bypass[9] = SwitchAction::On;   // zone 10
    choices.bypass[15] = SwitchAction::Off; // zone 16
    choices.bypass[8] = SwitchAction::Off;  // zone 9
    EXPECT_EQ(buildActionRecord(choices, kAll), (ActionRecord{0x00, 0x00, 0x00, 0x81, 0x04, 0x01, 0x02, 0x00, 0x81}));
}

TEST(RealTimePermissions, EachGroupByItsRightAndOverrideByAnyOfThem)
{
    // Rights 4, 5 and 6 each open one group, and any of them sets the first member.
    const std::pair<std::vector<int>, RealTimePermissions> cases[] = {
        {{}, {false, false, false, false}},    {{4}, {true, false, false, true}},
        {{5}, {true, false, true, false}},     {{6}, {true, true, false, false}},
        {{4, 5, 6}, {true, true, true, true}}, {{0, 1, 2, 3, 7, 8, 9, 10, 11, 24}, {false, false, false, false}},
    };
    for (const auto& [granted, permissions] : cases) {
        const auto flags = rightsWith(granted);
        EXPECT_EQ(RealTimePermissions::of(OperatorRights(flags)), permissions);
    }
}

TEST(ActionRecord, AnOperatorWithOnlyOverrideBypassCanSendBypassChangesOnly)
{
    const auto flags = rightsWith({5});
    const auto permissions = RealTimePermissions::of(OperatorRights(flags));

    ActionChoices bypass;
    bypass.bypass[2] = SwitchAction::On;
    EXPECT_EQ(buildActionRecord(bypass, permissions), (ActionRecord{0, 0, 0, 0, 0, 0x04, 0, 0, 0}));

    // The permitted bypass change stays in, so one forbidden choice is shown to refuse the whole
    // record.
    ActionChoices arm = bypass;
    arm.areas[0] = AreaAction::Arm;
    EXPECT_THROW(buildActionRecord(arm, permissions), ActionNotPermitted);

    ActionChoices output = bypass;
    output.outputs[0] = SwitchAction::Off;
    EXPECT_THROW(buildActionRecord(output, permissions), ActionNotPermitted);
}

// The same empty choices give nine zero bytes under kAll.
TEST(ActionRecord, WithoutAnyOverrideRightNothingIsSentNotEvenZeros)
{
    EXPECT_THROW(buildActionRecord({}, RealTimePermissions{}), ActionNotPermitted);
}

} // namespace
