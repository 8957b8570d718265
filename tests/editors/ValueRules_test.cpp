// The value encodings the editors share: PA mode boxes, entry masks, times of day, slots and
// charts of time zones, the picker's masks, dial strings, learnt code labels, record labels.

#include "FakeView.h"

#include "editors/DialStringCheck.h"
#include "editors/EntryMask.h"
#include "editors/LearntCodeLabel.h"
#include "editors/PaModeBoxes.h"
#include "editors/RecordLabel.h"
#include "editors/TimeOfDay.h"
#include "editors/TimeZoneChart.h"
#include "editors/TimeZonePicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kvt {
namespace {

// The first two boxes count 1 and 2, so both together make mode 3. The third means mode 4, which
// shows the second box ticked along with it.
TEST(PaModeBoxes, ModesShowAndStoreAsThePartsSay)
{
    struct Case {
        uint8_t mode;
        PaModeBoxes shown;
    };
    const Case cases[] = {
        {0, {false, false, false}}, {1, {true, false, false}}, {2, {false, true, false}},
        {3, {true, true, false}},   {4, {false, true, true}},  {7, {false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxesOfMode(c.mode), c.shown) << int(c.mode);
        // Mode 7 shows no box at all, so converting back cannot recover it; the round trip holds
        // for 0 to 4.
        if (c.mode <= 4) {
            EXPECT_EQ(modeOfBoxes(c.shown), c.mode) << int(c.mode);
        }
    }
    EXPECT_EQ(modeOfBoxes({true, false, true}), 4) << "Siren wins whatever the others show";
    EXPECT_EQ(modeOfBoxes({true, true, false}), 3);
}

TEST(PaModeBoxes, MessageWindowMarks)
{
    EXPECT_EQ(marksOfMode(3), (PaModeBoxes{true, true, false}));
    EXPECT_EQ(marksOfMode(4), (PaModeBoxes{false, true, true}));
    EXPECT_EQ(marksOfMode(0), (PaModeBoxes{}));
}

// A refused character is dropped and the rest is still read: "12a34567" loses the a, and the 7
// falls off because six digits are already held. The mask limits characters and length, not the
// value, so 256 passes here.
TEST(EntryMask, WhatEachFieldAccepts)
{
    struct Case {
        EntryMask mask;
        std::string typed;
        std::string held;
    };
    const Case cases[] = {
        {entry::digits("999999", 6), "12a34567", "123456"}, // access code: digits, six of them
        {entry::upper(16), "0w123", "0W123"},               // dial string: letters forced up
        {entry::upper(16), "12,34", "12,34"},               // ... the dial check refuses it later
        {entry::hex("KK"), "3eZ9", "3E"},                   // 4+2 code: two hexadecimal digits
        {entry::decimal("999"), "25x6", "256"},             // the range check comes on leaving
        {entry::decimal("9"), "12", "1"},
        {entry::description, std::string(120, 'x'), std::string(100, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterTyped(c.mask, c.typed), c.held) << c.typed;
}

// Hexadecimal 3E is 3 * 16 + 14 = 62. Empty text gives no number instead of 0, so a caller can
// tell a blank entry from a typed zero. Both ends of the range are accepted.
TEST(EntryMask, NumbersInAndOutAndRangeErrors)
{
    EXPECT_EQ(formatNumber(entry::hex("KK"), 62), "3E");
    EXPECT_EQ(parseNumber(entry::hex("KK"), "3E"), 62);
    EXPECT_EQ(parseNumber(entry::decimal("999"), "255"), 255);
    EXPECT_EQ(parseNumber(entry::decimal("999"), ""), std::nullopt);
    EXPECT_EQ(checkNumberEntry(entry::decimal("999"), "255", 0, 255), std::nullopt);
    EXPECT_EQ(checkNumberEntry(entry::decimal("999"), "256", 0, 255), rangeErrorText(0, 255));
    EXPECT_EQ(rangeErrorText(0, 255), "Value must be between 0 and 255");
}

// The display drops seconds: 33659 is 9 * 3600 + 20 * 60 + 59 and shows as 09:20. When the shown
// time falls in the same minute as the stored one, the stored value stays, so opening and storing
// does not lose the 59 seconds. A different time such as 34200, 09:30, replaces it.
TEST(TimeOfDay, ShownAsHoursAndMinutesStoredAsSeconds)
{
    EXPECT_EQ(parseTimeOfDay("07:30"), 27000);
    EXPECT_EQ(parseTimeOfDay("23:00"), 82800);
    EXPECT_EQ(parseTimeOfDay("24:00"), std::nullopt);
    EXPECT_EQ(parseTimeOfDay("12:60"), std::nullopt);
    EXPECT_EQ(formatTimeOfDay(33659), "09:20");
    EXPECT_EQ(storedTimeOfDay(33600, 33659), 33659) << "an end time read from the panel keeps its 59 seconds";
    EXPECT_EQ(storedTimeOfDay(34200, 33659), 34200);
}

std::vector<int> activeSlots(const DaySchedule& s)
{
    std::vector<int> slots;
    for (int p = 0; p < kSlotsPerDay; ++p)
        if (slotActive(p, s))
            slots.push_back(p);
    return slots;
}

std::vector<int> range(int from, int to)
{
    std::vector<int> r;
    for (int p = from; p <= to; ++p)
        r.push_back(p);
    return r;
}

// A slot lasts 1200 seconds. 28800 / 1200 = 24 is the first active slot and 61200 / 1200 = 51 the
// first one after the end, so 24 to 50 are active. Inverting swaps active and idle slots; equal
// start and end give none, or all 72 when inverted.
TEST(TimeZoneChart, SlotActivity)
{
    DaySchedule office{{}, 28800, 61200, false};
    EXPECT_EQ(activeSlots(office), range(24, 50));
    office.inverted = true;
    std::vector<int> outside = range(0, 23);
    for (int p : range(51, 71))
        outside.push_back(p);
    EXPECT_EQ(activeSlots(office), outside);

    DaySchedule empty{{}, 3600, 3600, false};
    EXPECT_TRUE(activeSlots(empty).empty());
    empty.inverted = true;
    EXPECT_EQ(activeSlots(empty).size(), 72u);
}

// A day takes 73 columns from x = 6, so the eight separators run from 6 to 6 + 7 * 73 = 517.
// Monday is day 1 and 09:00 is slot 27, giving 6 + 73 + 1 + 27 = 107.
TEST(TimeZoneChart, MondayNineToNineTwentyDrawsOneLineAt107)
{
    DaySchedule monday{{false, true}, 9 * 3600, 9 * 3600 + 1200, false};
    const int height = 60;
    auto lines = editorChart(monday, height);
    std::vector<ChartLine> slotLines;
    // Height tells the lines apart: separators span 60 to 0 and the base line stays at 52, so just
    // the slot lines go from 52 to 8.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(slotLines),
                 [&](const ChartLine& l) { return l.y1 == height - 8 && l.y2 == 8; });
    ASSERT_EQ(slotLines.size(), 1u);
    EXPECT_EQ(slotLines[0], (ChartLine{107, 52, 107, 8}));
    // Separators, then the base line across the week.
    EXPECT_EQ(lines[0], (ChartLine{6, height, 6, 0}));
    EXPECT_EQ(lines[7], (ChartLine{517, height, 517, 0}));
    EXPECT_EQ(lines[8], (ChartLine{6, 52, 517, 52}));
}

// Eight separators, one base line and one slot make ten lines. Saturday is day 6, so its first
// slot lies at 6 + 6 * 73 + 1 = 445 and its 72nd at 516.
TEST(TimeZoneChart, PickerDrawsABaseLinePerTickedDay)
{
    DaySchedule saturday{{false, false, false, false, false, false, true}, 0, 1200, false};
    auto lines = pickerChart({saturday});
    ASSERT_EQ(lines.size(), 8u + 1u + 1u);
    EXPECT_EQ(lines[8], (ChartLine{445, 124, 516, 124}));
    EXPECT_EQ(lines[9], (ChartLine{445, 124, 445, 84}));
}

// Box n stands for bit n - 1: 0x05 ticks boxes 1 and 3, and ticking box 8 adds 0x80, giving 0x85.
TEST(TimeZonePicker, MasksInAndOut)
{
    test::FakeView view;
    TimeZonePicker picker;
    picker.show(view, 0x05);
    EXPECT_TRUE(view.checked("TZCheck1"));
    EXPECT_FALSE(view.checked("TZCheck2"));
    EXPECT_TRUE(view.checked("TZCheck3"));
    view.setChecked("TZCheck8", true);
    EXPECT_EQ(picker.pickedMask(view), 0x85);
}

// A press on box 9 is ignored, so the zone pressed before it remains the one to configure.
TEST(TimeZonePicker, ConfiguresOnlyTimeZonesOneToEight)
{
    TimeZonePicker picker;
    EXPECT_EQ(picker.zoneToConfigure(), 1) << "from the keyboard before any press";
    picker.TZCheckMouseDown(6);
    EXPECT_EQ(picker.zoneToConfigure(), 6);
    picker.TZCheckMouseDown(9);
    EXPECT_EQ(picker.zoneToConfigure(), 6);
}

// An empty string passes, so a number may be left blank.
TEST(DialStringCheck, AcceptsOnlyDialCharacters)
{
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {{"", true}, {"0W123", true}, {"*#=-0123456789", true}, {"12,34", false}, {"0T1", false}};
    for (const Case& c : cases) {
        auto error = checkDialString(c.text);
        EXPECT_EQ(!error.has_value(), c.accepted) << c.text;
    }
    EXPECT_EQ(checkDialString("12,34"), "'0-9' '*' '#' '-' '=' or 'W' Only!");
}

// Five bytes of 0xFF mean that no code is held. Otherwise the bytes follow in stored order as two
// hexadecimal digits apiece, then the flags after a space.
TEST(LearntCodeLabel, VacantOrCodeAndFlags)
{
    const std::array<uint8_t, 5> vacant{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::array<uint8_t, 5> learnt{0x01, 0x02, 0x03, 0x04, 0x05};
    EXPECT_EQ(learntCodeLabel("Radio Code", "Vacant", vacant, 0), "Radio Code < Vacant >");
    EXPECT_EQ(learntCodeLabel("Radio Code", "Vacant", learnt, 0x80), "Radio Code 0102030405 80");
}

// Indexes count from 0 while labels start at 1 or A, so index 11 is "Zone 12" and index 1 is "Area
// B".
TEST(RecordLabel, NumbersAndAreaLetters)
{
    EXPECT_EQ(recordLabel("Zone", 11), "Zone 12");
    EXPECT_EQ(recordLabel("Area", 1, RecordNumbering::AreaLetter), "Area B");
    EXPECT_EQ(areaLetter(2), "C");
}

} // namespace
} // namespace kvt
