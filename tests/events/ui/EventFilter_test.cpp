// The filter's rules apart from the window: kinds of event codes and what passes.
#include "events/EventFilter.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

TEST(EventFilter, EveryCodeHasOneKind)
{
    const std::vector<std::pair<uint8_t, EventKind>> cases = {
        {1, EventKind::Alarm},   {11, EventKind::Alarm},  {47, EventKind::Restore}, {5, EventKind::Tamper},
        {61, EventKind::Tamper}, {23, EventKind::Arming}, {101, EventKind::Arming}, {3, EventKind::Bypass},
        {50, EventKind::Bypass}, {17, EventKind::Power},  {7, EventKind::Radio},    {18, EventKind::Dialler},
        {96, EventKind::System}, {0, EventKind::System},  {200, EventKind::System},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(eventKindOf(code), kind) << int(code);
    EXPECT_EQ(eventKindNames().size(), kEventKindCount);
}

TEST(EventFilter, ALinePassesOnlyWhenItMatchesEveryPart)
{
    const EList texts;
    const std::vector<EventLine> lines = {
        {{2009, 12, 31}, 68426, 23, 7, 2, 'B'}, // Area B Armed by User 7
        {{1995, 12, 31}, 68426, 96, 1, 3, 'C'}, // User Code 3 Changed by User 1
        {{2009, 1, 2}, 60, 1, 7, 1, 'A'},       // Zone 7 in Area A Activated
    };
    struct Case {
        EventFilter filter;
        std::vector<size_t> shown;
    };
    const std::vector<Case> cases = {
        {{}, {0, 1, 2}},
        {{"user", {}, EventKind::All}, {0, 1}},
        {{"dec 1995", {}, EventKind::All}, {1}},
        {{"19:00", {}, EventKind::All}, {0, 1}},
        {{"", 7u, EventKind::All}, {0, 2}},
        {{"", 7u, EventKind::Alarm}, {2}},
        {{"zone", 1u, EventKind::All}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterEvents(lines, c.filter, texts), c.shown) << c.filter.text;
}

} // namespace
} // namespace kvt
