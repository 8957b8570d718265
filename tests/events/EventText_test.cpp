/*
 * Checks how an event's code, area and item turn into a line of text. The tests build an EventLine
 * with eventOf, expand it against a template or a raw pattern, and compare the result with the
 * expected string. An EList supplies the templates by position: the event code picks the entry,
 * and position 0 answers for codes that have none. The EList tests pin those positions and show
 * that replacing an entry changes the text made from it.
 */
#include "events/EList.h"
#include "events/EventRecord.h"
#include "events/EventText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace kvt;

namespace {

// The letter is derived from the area, so the two cannot disagree. Date and time are left alone
// because no expectation here depends on them.
EventLine eventOf(uint8_t code, uint8_t area, uint8_t item)
{
    EventLine line;
    line.code = code;
    line.area = area;
    line.item = item;
    line.areaLetter = areaLetterOf(area);
    return line;
}

struct TextCase {
    uint8_t code;
    uint8_t area;
    uint8_t item;
    const char* text;
};

TEST(EventText, TemplatesFilledWithItemAreaNumberAndAreaLetter)
{
    // The area number and the item fill different places: {96, 3, 1} prints the area as the user
    // code 3 and the item as the user 1 who changed it.
    const TextCase cases[] = {
        {23, 2, 7, "Area B Armed by User 7"},
        {96, 3, 1, "User Code 3 Changed by User 1"},
        {1, 1, 16, "Zone 16 in Area A Activated"},
        {97, 6, 50, "Phone Number 6 Changed by User 50"},
        {101, 3, 12, "Control Function turned ON in Area C by user 12"},
        {100, 1, 0, "Control Function turned OFF in Area A by user 0"},
        {72, 9, 9, "PC to Panel Communications Established"},
        {32, 2, 0, "Area B in Stay with MON / STAY Button"},
        {70, 1, 4, "Dialler: Scenario 4 Not kissed off after 4 attempts"},
        {3, 1, 255, "Zone 255 in Area A Bypassed"},
        // An area without a letter shows '?', never a character past 'Z'.
        {23, 0, 1, "Area ? Armed by User 1"},
        {23, 27, 1, "Area ? Armed by User 1"},
        {96, 255, 1, "User Code 255 Changed by User 1"},
    };
    const EList texts;
    for (const auto& c : cases)
        EXPECT_EQ(eventText(texts, eventOf(c.code, c.area, c.item)), c.text) << int(c.code);
}

TEST(EventText, CodesWithoutATemplateUseTheInvalidEventTemplate)
{
    const EList texts;
    // Positions 102 and 107 do exist in the list but hold the viewer's own texts, which must not
    // appear as events; 108 and above lie past its end.
    for (int code : {102, 107, 108, 110, 255})
        EXPECT_EQ(eventText(texts, eventOf(static_cast<uint8_t>(code), 2, 5)), "Invalid Event P = 5  A = B!") << code;
}

struct ExpansionCase {
    const char* pattern;
    const char* text;
};

TEST(EventTemplate, PercentWithAnyOtherCharacterIsDroppedWithIt)
{
    // For this event %d is 7, %e is 3 and %c is C. Characters are taken in pairs, so in "%%d" the
    // two percent signs go together and leave a plain d, not a 7.
    const ExpansionCase cases[] = {
        {"%d-%e-%c", "7-3-C"},
        {"100%% sure", "100 sure"},
        {"a%xb", "ab"},
        {"%D%E%C", ""},
        {"ends with %", "ends with "},
        {"%", ""},
        {"%%d", "d"},
        {"", ""},
        {"no placeholders", "no placeholders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandEventTemplate(c.pattern, eventOf(1, 3, 7)), c.text) << c.pattern;
}

TEST(EList, HoldsTheTemplatesAndTheViewersTextsAtFixedPositions)
{
    // A position doubles as an event code up to 101, so an entry inserted among the templates
    // would shift the text of every code after it.
    const std::pair<size_t, const char*> cases[] = {
        {0, "Invalid Event P = %d  A = %c!"},
        {22, "System Status"},
        {43, "Area %c out of Stay with MON / STAY Button"},
        {63, "Mains Power Restored message sent to Dialler"},
        {101, "Control Function turned ON in Area %c by user %d"},
        {102, "Untitled"},
        {103, "Event Buffer - Printed"},
        {104, "Events"},
        {105, "16 Zone Panel Events"},
        {106, "Are you SURE you want to clear the event buffer?"},
        {107, "Just Checking..."},
    };
    const EList texts;
    for (const auto& [index, text] : cases)
        EXPECT_EQ(texts.text(index), text) << index;
}

TEST(EList, ATranslatedTemplateIsUsedAndPositionsBeyondTheListAreRefused)
{
    EList texts;
    texts.setText(23, "Bereich %c scharf durch Benutzer %d");
    EXPECT_EQ(eventText(texts, eventOf(23, 1, 4)), "Bereich A scharf durch Benutzer 4");
    // Code 200 has no template, so it must fall back on the replaced entry 0 and not on the
    // built-in one.
    texts.setText(0, "?? %d");
    EXPECT_EQ(eventText(texts, eventOf(200, 1, 4)), "?? 4");
    // 107 is the last position, which makes 108 the first one refused, for writing and reading
    // alike.
    EXPECT_THROW(texts.setText(108, "x"), std::out_of_range);
    EXPECT_THROW((void)texts.text(108), std::out_of_range);
    // The built-in text stays available after setText has replaced the entry in one list.
    EXPECT_EQ(EList::defaultText(23), "Area %c Armed by User %d");
}

} // namespace
