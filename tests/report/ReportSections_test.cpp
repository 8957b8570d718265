// The report's sections as they land on a recording page (100 pixels per inch, so x = inches * 100).

#include "ReportFixture.h"

#include "report/ReportSelection.h"

namespace kvt::test {
namespace {

using Values = std::vector<std::pair<int, std::string>>;

// Prints a factory-default site, altered where a test needs it, and checks where texts land on the
// recorded pages. Changes go into the snapshot before printed runs, since the page is a record of
// that one run. rowAfter finds a caption below a heading and gathers what was drawn at the same
// height, and valuesOf drops the caption, leaving pairs of x and text. An expected pair therefore
// fixes both the column and the value. Selecting a single section keeps the searches from meeting
// the same caption in another one.
TEST(ReportSections, OneSectionSelectedStartsOnTheFirstPageWithNoEmptyPage)
{
    const RecordingPage page = printed(defaultSnapshot(selectionBit(ReportSection::Users)));
    ASSERT_FALSE(page.texts().empty());
    EXPECT_EQ(page.texts().front().page, 1);
    EXPECT_EQ(page.find("User Information").front().page, 1);
    EXPECT_TRUE(page.find("Zone Information").empty());
    EXPECT_TRUE(page.find("Miscellaneous Information").empty());
    // A page ejected before the first section or after the last would show up here as one without
    // texts.
    for (int p = 1; p <= page.pages(); ++p)
        EXPECT_FALSE(page.onPage(p).empty()) << "page " << p << " is empty";
    EXPECT_EQ(page.title(), "Smith House");
    EXPECT_TRUE(page.ended());
}

TEST(ReportSections, EverySectionStartsOnAPageOfItsOwn)
{
    const RecordingPage page = printed(defaultSnapshot());
    const char* headings[] = {"Miscellaneous Information",
                              "User Information",
                              "Zone Information",
                              "Area Information",
                              "Output Information",
                              "Keypad Information",
                              "Time Zones",
                              "Radio Devices",
                              "Pendants",
                              "Times",
                              "Phone Numbers",
                              "Scenarios",
                              "Dialler Information"};
    // A heading is drawn in the header's font below the title; some also name rows elsewhere.
    const auto headingsDrawn = [&](const char* heading) {
        std::vector<RecordingPage::DrawnText> found;
        // The heading's place comes from the header layout: the title at 10 plus 44 pixels gives
        // 54.
        for (const auto& t : page.find(heading))
            if (t.fontSize == 14 && t.top == 54)
                found.push_back(t);
        return found;
    };
    int previousPage = 0;
    for (const char* heading : headings) {
        const auto found = headingsDrawn(heading);
        ASSERT_FALSE(found.empty()) << heading;
        // A long section repeats its heading on each page it fills, so its last page is the one
        // with the last heading. The next section has to begin on the page after that, neither
        // sharing it nor leaving a gap.
        EXPECT_EQ(found.front().page, previousPage + 1) << heading;
        previousPage = found.back().page;
    }
    // The last section must also end the report, with no page after it.
    EXPECT_EQ(previousPage, page.pages());
}

TEST(ReportSections, EveryPageHasItsFooterTitleAndHeading)
{
    const RecordingPage page = printed(defaultSnapshot());
    // Thirteen sections with a page each make 13, so more than that means at least one section
    // runs on and the continuation pages are checked too.
    ASSERT_GT(page.pages(), 13);
    for (int p = 1; p <= page.pages(); ++p) {
        const auto texts = page.onPage(p);
        ASSERT_GE(texts.size(), 3u);
        // Drawn first: the footer below the bottom rule, then the title and the heading at the top.
        EXPECT_EQ(texts[0].text, "Page " + std::to_string(p) + "  Printed " + kDate);
        EXPECT_EQ(texts[1].text, "Smith House");
        EXPECT_EQ(texts[1].top, 10);
        EXPECT_EQ(texts[1].fontSize, 14);
        // The footer is drawn first but lies lowest, so it is compared with the last text drawn on
        // the page.
        EXPECT_GT(texts[0].top, texts.back().top);
    }
    // Each page's footer is centred: 8 inches wide, 7-point characters at 14 points.
    const std::string footer = std::string("Page 1  Printed ") + kDate;
    // 7 points at 100 pixels per inch round to 10 pixels a character. The footer has 30
    // characters, so it is 300 wide and starts at (800 - 300) / 2 = 250.
    EXPECT_EQ(page.find(footer).front().x, (800 - static_cast<int>(footer.size()) * 10) / 2);
}

TEST(ReportSections, AMiscellaneousSectionWithoutNotesSaysSo)
{
    const RecordingPage page = printed(defaultSnapshot(selectionBit(ReportSection::Misc)));
    const auto line = page.find("** No notes on file for this installation **");
    ASSERT_EQ(line.size(), 1u);
    // Six line steps: the line of "Notes" itself, the blank one under it and the four further
    // blank ones.
    EXPECT_EQ(line[0].x, 100);
    // Four blank lines below the blank line under "Notes".
    EXPECT_EQ(line[0].top - page.find("Notes").front().top, 6 * 21);
}

TEST(ReportSections, NotesArePrintedInsteadOfTheNoNotesLine)
{
    ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Misc));
    s.panel.misc.notes() = {"Key under the mat", "Dog in the yard"};
    const RecordingPage page = printed(s);
    EXPECT_TRUE(page.find("** No notes on file for this installation **").empty());
    ASSERT_EQ(page.find("Dog in the yard").size(), 1u);
    // Notes start at 0.7 inch, while the line that replaces them starts at 1 inch.
    EXPECT_EQ(page.find("Key under the mat").front().x, 70);
}

TEST(ReportSections, DiallerModesPrintTheirCaptionsAndModeFourLongDtmf)
{
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "Outgoing Calls Disabled"},
        {1, "Outgoing Calls Enabled"},
        {2, "Use Decadic Dialling"},
        {3, "Use Reverse Decadic Dialling"},
        {4, "Long DTMF"},
    };
    for (const auto& [mode, text] : cases) {
        ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Dialler));
        s.panel.dialler.record(0).setNumber(DialRecord::Mode, mode);
        const RecordingPage page = printed(s);
        // The mode is cast to int for the failure message, because a uint8_t would be streamed as
        // a character.
        EXPECT_EQ(valuesOf(rowAfter(page, "Dialler Information", "Mode")), (Values{{350, text}})) << int(mode);
    }
}

TEST(ReportSections, EachAreaShowsItsOwnPaMessageAndMode)
{
    ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Areas));
    // Entry Period is the first of the six references, Door Open Too Long the last.
    s.panel.areas.record(0).setPa(AreaRecord::PaMessages, {5, 0}, 0);
    // The pair is message number and mode, and the last argument picks the reference: 0 for Entry
    // Period, 5 for Door Open Too Long.
    s.panel.areas.record(2).setPa(AreaRecord::PaMessages, {12, 4}, 0);
    s.panel.areas.record(1).setPa(AreaRecord::PaMessages, {7, 3}, 5);
    const RecordingPage page = printed(s);

    EXPECT_EQ(valuesOf(rowAfter(page, "PA Messages", "Entry Period")), (Values{{340, "5"}, {480, "0"}, {620, "12"}}));
    // Passing "Entry Period" as the heading picks the Mode row that follows it. The second area
    // has message 0 there, so its column at 480 stays empty, although the row above prints the 0.
    EXPECT_EQ(valuesOf(rowAfter(page, "Entry Period", "Mode")), (Values{{340, "Sgl Hi"}, {620, "+Siren"}}));
    EXPECT_EQ(valuesOf(rowAfter(page, "PA Messages", "Door Open Too Long")),
              (Values{{340, "0"}, {480, "7"}, {620, "0"}}));
    EXPECT_EQ(valuesOf(rowAfter(page, "Door Open Too Long", "Mode")), (Values{{480, "Rpt Lo"}}));
}

TEST(ReportSections, AUserGroupThatDoesNotFitMovesWholeToTheNextPage)
{
    ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Users));
    for (size_t i = 0; i < UserRecord::kUserCount; ++i)
        s.panel.users.record(i).setText(UserRecord::Name, "Person " + std::to_string(i + 1));
    const RecordingPage page = printed(s);

    // On an eleven-inch page the second group of five does not fit below the first.
    EXPECT_EQ(page.find("Person 5").front().page, 1);
    EXPECT_EQ(page.find("Person 6").front().page, 2);
    // The caption is drawn once for each group of five, so ten of them match the 50 users and the
    // index is the group's number less one.
    const auto disarming = page.find("Disarming");
    ASSERT_EQ(disarming.size(), 10u);
    for (size_t group = 0; group < 10; ++group) {
        // For index 1 these are Person 6 and Person 10, the two ends of the second group. Finding
        // both, and the group's caption, on one page shows that it was not split.
        const int first = page.find("Person " + std::to_string(group * 5 + 1)).front().page;
        const int last = page.find("Person " + std::to_string(group * 5 + 5)).front().page;
        EXPECT_EQ(first, last) << "group " << group + 1;
        EXPECT_EQ(disarming[group].page, first) << "group " << group + 1;
    }
}

TEST(ReportSections, ATimeZoneMaskOfFivePrintsOneDotThree)
{
    ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Users));
    s.panel.users.record(0).setNumber(UserRecord::TimeZoneMask, 0x05);
    const RecordingPage page = printed(s);
    const Values values = valuesOf(rowAfter(page, "User Information", "Dependent on Time Zones"));
    ASSERT_EQ(values.size(), 5u);
    // 0x05 sets bits 0 and 2, which print as the digits 1 and 3; a clear bit prints as a dot in
    // its place.
    EXPECT_EQ(values[0], (std::pair<int, std::string>{280, "1.3....."}));
    // The second user keeps the default mask, which prints as a single underscore instead of eight
    // dots.
    EXPECT_EQ(values[1], (std::pair<int, std::string>{380, "_"}));
}

TEST(ReportSections, RadioDevicesWithoutACodePrintNoCodeAndNoFlags)
{
    ReportSnapshot s = defaultSnapshot(selectionBit(ReportSection::Radios));
    // The record writes through to the snapshot, so it can be const and still change what is
    // printed. Index 1 is the second device, in the column at 400.
    const Record learnt = s.panel.radios.record(1);
    const uint8_t code[] = {0x12, 0xAB, 0x00, 0x3C, 0x7F};
    std::copy(std::begin(code), std::end(code), learnt.raw(RadioRecord::RadioCode).begin());
    learnt.setNumber(RadioRecord::Flags, 0x0A);
    learnt.setNumber(RadioRecord::RadioType, 32);
    const RecordingPage page = printed(s);
    // Each byte prints as two hex digits, so the zero byte in the middle appears as 00. The
    // devices without a code draw nothing in this row, while the flags row below gives them
    // underscores.
    EXPECT_EQ(valuesOf(rowAfter(page, "Radio Devices", "Radio Code")), (Values{{400, "12AB003C7F"}}));
    EXPECT_EQ(valuesOf(rowAfter(page, "Radio Devices", "Flags")),
              (Values{{280, "_"}, {400, "0A"}, {520, "_"}, {640, "_"}}));
    EXPECT_EQ(page.find("PowerMax").front().x, 120);
}

TEST(ReportSections, OutputsShowTheAreasThatDriveThem)
{
    // Factory defaults: every area sounds every output when armed, and output 2 in stay mode.
    const RecordingPage page = printed(defaultSnapshot(selectionBit(ReportSection::Outputs)));
    // With only the outputs selected, "Area Information" is found as a title inside that section,
    // not as the heading of the areas' own pages.
    const Values armed = valuesOf(rowAfter(page, "Area Information", "Alarm when Armed"));
    ASSERT_EQ(armed.size(), 8u);
    EXPECT_EQ(armed[0].second, "ABC");
    // Index 1 is output 2, the one the defaults sound in stay mode; output 1 at index 0 has no
    // area and prints an underscore.
    EXPECT_EQ(valuesOf(rowAfter(page, "Area Information", "Alarm in Stay Mode"))[1],
              (std::pair<int, std::string>{340, "ABC"}));
    EXPECT_EQ(valuesOf(rowAfter(page, "Area Information", "Alarm in Stay Mode"))[0].second, "_");
}

} // namespace
} // namespace kvt::test
