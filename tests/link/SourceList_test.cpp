/*
 * Checks how available ports become the list of link sources, how the current link is found in it,
 * and how a chosen entry turns into settings. Availability comes from a callback, so the tests
 * decide which ports exist. Positions follow from the order None, modems, directs.
 */
#include "link/SourceList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace kvt;

namespace {

// The lambda holds its own copy of the set and answers for each number asked. Being a set, it also
// ignores the order in which a test names the ports.
std::vector<SourceEntry> listFor(std::set<int32_t> ports)
{
    return buildSourceList([ports](int32_t n) { return ports.count(n) > 0; });
}

std::vector<std::string> captions(const std::vector<SourceEntry>& list)
{
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e.caption);
    return out;
}

TEST(SourceList, NoneThenModemsThenDirectsOfTheAvailablePorts)
{
    EXPECT_EQ(captions(listFor({3, 1, 16})),
              (std::vector<std::string>{"None", "Modem via COM1", "Modem via COM3", "Modem via COM16",
                                        "Direct via COM1", "Direct via COM3", "Direct via COM16"}));
    EXPECT_EQ(captions(listFor({})), std::vector<std::string>{"None"});
    EXPECT_EQ(captions(listFor({0, 17})), std::vector<std::string>{"None"}); // only 1..16 are tested
}

TEST(SourceList, TranslatedPrefixes)
{
    SourceCaptions c{"Keine", "Modem an COM", "Direkt an COM"};
    const auto list = buildSourceList([](int32_t n) { return n == 2; }, c);
    EXPECT_EQ(captions(list), (std::vector<std::string>{"Keine", "Modem an COM2", "Direkt an COM2"}));
}

TEST(SourceList, CurrentLinkSelectsItsEntry)
{
    const auto list = listFor({1, 3});
    // Without a link the port number is ignored, so 5 still selects the first entry.
    EXPECT_EQ(findSourceEntry(list, LinkMode::None, 5), 0u);
    EXPECT_EQ(findSourceEntry(list, LinkMode::Modem, 3), 2u);
    EXPECT_EQ(findSourceEntry(list, LinkMode::Direct, 1), 3u);
    EXPECT_EQ(findSourceEntry(list, LinkMode::Direct, 3), 4u);
    // A port that is no longer available leaves the selection empty.
    EXPECT_EQ(findSourceEntry(list, LinkMode::Direct, 2), std::nullopt);
}

TEST(SourceList, ChoosingAnEntrySetsModePortBaudAndOpening)
{
    const auto list = listFor({3});
    // The speed follows from the mode, and only None leaves the port unopened.
    EXPECT_EQ(chooseSourceEntry(list[0]), (SourceChoice{LinkMode::None, 0, 19200, false, {}, {}}));
    EXPECT_EQ(chooseSourceEntry(list[1]), (SourceChoice{LinkMode::Modem, 3, 300, true, {}, {}}));
    EXPECT_EQ(chooseSourceEntry(list[2]), (SourceChoice{LinkMode::Direct, 3, 9600, true, {}, {}}));
}

} // namespace
