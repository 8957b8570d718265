// Values, caption lists and the print selection.

#include "report/ReportCaptions.h"
#include "report/ReportSelection.h"
#include "report/ReportValues.h"
#include "report/TPSelModel.h"

#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kvt::test {
namespace {

// A mask prints bit n as the digit n+1 at its own position and a clear bit as a dot, so 0x05 (bits
// 0 and 2) gives "1.3.....". An empty mask shrinks to "_", while digits(0) keeps all eight dots.
TEST(ReportValues, MasksAndDigits)
{
    const std::pair<uint8_t, const char*> masks[] = {
        {0x00, "_"}, {0x05, "1.3....."}, {0x80, ".......8"}, {0xFF, "12345678"}, {0x01, "1......."},
    };
    // The bits are streamed as an int because a uint8_t would appear in the failure message as a
    // character.
    for (const auto& [bits, text] : masks)
        EXPECT_EQ(report::mask(bits), text) << int(bits);
    EXPECT_EQ(report::digits(0), "........");
}

TEST(ReportValues, CodesTimesDaysAndPairs)
{
    EXPECT_EQ(report::hex(0x0A, 2), "0A");
    EXPECT_EQ(report::hex(0x1F3C, 4), "1F3C");
    // A first byte of 0xFF with zeros behind it must print as nothing, not as a row of hex digits.
    const uint8_t none[] = {0xFF, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(report::learntCode(none), "");
    // These 83159 seconds are 23:05:59. Seconds are cut off rather than rounded, so the text stays
    // at 23:05.
    EXPECT_EQ(report::clock(23 * 3600 + 5 * 60 + 59), "23:05");
    // Each non-zero entry prints its day's letter and each zero a dot; entries 0, 2 and 6 give S,
    // T and S.
    const uint8_t days[] = {1, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(report::days(days), "S.T...S");
    // The pair is the given number and the next one. Zero means no pair, and the caller's own
    // filler comes back unchanged, leading blank included.
    EXPECT_EQ(report::messagePair(7, "_"), "7 & 8");
    EXPECT_EQ(report::messagePair(0, " _"), " _");
    // Letters follow the position, so entries 0 and 2 give A and C, and the clear entry between
    // them leaves no gap.
    EXPECT_EQ(report::areaLetters({true, false, true}), "AC");
    EXPECT_EQ(report::shortMode(5), "");
}

// Captions are looked up by list and index, so one inserted or removed entry would shift the
// captions behind it. The table pins samples from the lists, many of them well down, where such a
// shift shows up.
TEST(ReportCaptions, CaptionsSitAtTheirFixedPositions)
{
    const ReportCaptions c;
    struct Case {
        ReportSection section;
        size_t item;
        const char* text;
    };
    const Case cases[] = {
        {ReportSection::Misc, 7, "Mains Detection"},
        {ReportSection::Misc, 36, "Remote Outputs"},
        {ReportSection::Misc, 47, "Keypad Medical"},
        {ReportSection::Misc, 53, "** No notes on file for this installation **"},
        {ReportSection::Misc, 59, "Repeat High Volume with Siren"},
        {ReportSection::Users, 13, "Can Enter Installer Mode"},
        {ReportSection::Users, 21, "Installer"},
        {ReportSection::Zones, 40, "Access Control REX Input"},
        {ReportSection::Zones, 43, "Soak Test"},
        {ReportSection::Areas, 24, "Follow Disarm"},
        {ReportSection::Areas, 57, "Notify Restores at Disarm"},
        {ReportSection::Areas, 65, "Door Open Too Long"},
        {ReportSection::Areas, 69, "Remote Control Messages"},
        {ReportSection::Outputs, 37, "Intelligent Smoke Reset"},
        {ReportSection::Outputs, 51, "Follow Disarm"},
        {ReportSection::Keypads, 30, "LEDs Off When Armed"},
        {ReportSection::TimeZones, 11, "Inverted"},
        {ReportSection::Radios, 17, "PowerMax Supervised"},
        {ReportSection::Pendants, 19, "Delayed Panic"},
        {ReportSection::Pendants, 24, "Visonic"},
        {ReportSection::Times, 20, "Zone Activation Timeout"},
        {ReportSection::Numbers, 18, "Ignore Domestic Kissoff"},
        {ReportSection::Scenes, 3, "Retries"},
        {ReportSection::Dialler, 34, "Send 24 Hours to Voice or Domestic"},
        {ReportSection::Dialler, 45, "Battery Low Voice Message"},
        {ReportSection::Dialler, 77, "Dial Prefix"},
    };
    // listOf turns the section into its list number. The message names the list and index, since
    // the texts alone would not tell which row failed.
    for (const Case& k : cases)
        EXPECT_EQ(c.caption(ReportCaptions::listOf(k.section), k.item), k.text)
            << ReportCaptions::listName(ReportCaptions::listOf(k.section)) << "[" << k.item << "]";
    EXPECT_EQ(c.caption(ReportCaptions::kPageList, ReportCaptions::kPanelName), "16 Zone Panel");
    EXPECT_EQ(ReportCaptions::listName(ReportCaptions::kPageList), "PList");
    // An index beyond the end of a list gives an empty text instead of an error; shortened
    // translations rely on this.
    EXPECT_EQ(c.caption(0, 1000), "");
}

// Replaces two lists with shorter ones and checks the printed page, so it covers the path from the
// snapshot's captions to the drawn text.
TEST(ReportCaptions, AReplacedListIsWhatThePagesShow)
{
    ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Scenes));
    // With no location, the title falls back to the panel name in the page list, which is the
    // replaced "Zentrale".
    s.site.location.clear();
    s.captions.replaceList(ReportCaptions::kPageList, {"Zentrale", "Seite", "Gedruckt"});
    s.captions.replaceList(ReportCaptions::listOf(ReportSection::Scenes), {"Szenarien", "Szene"});
    const RecordingPage page = printed(s);
    EXPECT_EQ(page.title(), "Zentrale");
    // The line is put together from page list entries 1 and 2 around the page number and the date,
    // so both replacements show in one text.
    EXPECT_EQ(page.find(std::string("Seite 1  Gedruckt ") + kDate).size(), 1u);
    EXPECT_EQ(page.find("Szenarien").size(), 1u);
    // Positions the shorter list does not reach print nothing.
    EXPECT_TRUE(page.find("Instructions").empty());
}

// Entries are separated by commas, may have blanks before them, and are either a number from 1 to
// 13 or a section name in upper or lower case. Number n sets bit n-1, so "2" gives 0x2.
TEST(ReportSelection, SectionListsByNumberOrName)
{
    EXPECT_EQ(parseSectionList("2"), selectionBit(ReportSection::Users));
    EXPECT_EQ(parseSectionList("1, time zones,13"), selectionBit(ReportSection::Misc) |
                                                        selectionBit(ReportSection::TimeZones) |
                                                        selectionBit(ReportSection::Dialler));
    EXPECT_EQ(parseSectionList("Radio Devices"), 1u << 7);
    // One bad entry rejects the whole list: an empty text, a number outside 1 to 13, an empty
    // entry after a trailing comma, a name that matches no section, or a number with letters
    // behind it.
    for (const char* bad : {"", "0", "14", "Users,", "Zone", "2x"})
        EXPECT_THROW(parseSectionList(bad), std::invalid_argument) << bad;
}

// Item n stands for section n and sets bit n-1 of the selection word. The All item is held apart
// from them and yields the full word by itself.
TEST(TPSelModel, AllAndTheSectionsExcludeEachOther)
{
    TPSelModel sel;
    EXPECT_TRUE(sel.checked(TPSelModel::kAll));
    EXPECT_EQ(sel.selectionWord(), kAllSections);

    // The first section checked clears All; the second joins the first, giving 0x2 | 0x1000 =
    // 0x1002.
    sel.setChecked(2, true);
    sel.setChecked(13, true);
    EXPECT_FALSE(sel.checked(TPSelModel::kAll));
    EXPECT_EQ(sel.selectionWord(), (1u << 1) | (1u << 12));

    sel.setChecked(13, false);
    EXPECT_EQ(sel.selectionWord(), 1u << 1);

    // Checking All drops the section still checked from before, here item 2.
    sel.setChecked(TPSelModel::kAll, true);
    EXPECT_FALSE(sel.checked(2));
    EXPECT_EQ(sel.selectionWord(), kAllSections);
    EXPECT_EQ(TPSelModel::defaultItems().at(8), "Radio Devices");
}

} // namespace
} // namespace kvt::test
