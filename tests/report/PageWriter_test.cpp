// The page writer's primitives on a recording page: 100 pixels per inch, 1100 pixels high, lines of
// 21 pixels at 10 points and 29 at 14.

#include "report/OurPrin.h"
#include "report/RecordingPage.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

// Checks the page writer by the pixel positions of the texts and rules it leaves on a recording
// page. The fixture selects the Scenes captions, and each test opens with StartSection, which
// draws the page header and leaves the position at 119. Text, line advances and KeepTogether work
// on from there towards the bottom limit of 1042.
class PageWriterTest : public ::testing::Test {
protected:
    PageWriterTest() { writer.setCurrentList(ReportCaptions::listOf(ReportSection::Scenes)); }

    RecordingPage page;
    ReportCaptions captions;
    // Declared last because it is built from page and captions, and members are constructed in
    // order of declaration.
    OurPrin writer{page, captions, "Title", "today"};
};

TEST_F(PageWriterTest, ANewPageDrawsFooterTitleHeadingAndRules)
{
    writer.StartSection(ReportCaptions::kHeading);
    EXPECT_EQ(page.pages(), 1);
    EXPECT_EQ(writer.bottomLimit(), 1100 - 2 * 29);
    EXPECT_EQ(writer.lineHeight(), 21);
    // 10 + 1.5 * 29 rounded, twice, then one line.
    EXPECT_EQ(writer.position(), 10 + 44 + 44 + 21);
    ASSERT_EQ(page.texts().size(), 3u);
    EXPECT_EQ(page.texts()[0].text, "Page 1  Printed today");
    // The footer starts half a 14-point line below the rule: 29 / 2 rounded is 15.
    EXPECT_EQ(page.texts()[0].top, 1042 + 15);
    EXPECT_EQ(page.texts()[2].text, "Scenarios");
    // 10 + 44 for the title puts the heading at 54, and 44 more puts the rule at 98.
    EXPECT_EQ(page.texts()[2].top, 54);
    ASSERT_EQ(page.lines().size(), 2u);
    EXPECT_EQ(page.lines()[0].y1, 1042);
    EXPECT_EQ(page.lines()[1].y1, 98);
    EXPECT_EQ(page.lines()[1].x1, 5);
    EXPECT_EQ(page.lines()[1].x2, 795);
}

TEST_F(PageWriterTest, TextIsPlacedInInchesAndLinesAdvance)
{
    writer.StartSection(ReportCaptions::kHeading);
    const int top = writer.position();
    writer.Text("left", 0.5);
    writer.CaptionLine(2, 1.25);
    writer.NewLines(2);
    // An empty text draws nothing but still uses up its line.
    writer.TextLine("", 3.0);
    writer.TextLine("below", 0.2);
    const auto& t = page.texts();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ((std::tuple{t[3].x, t[3].top, t[3].text}), (std::tuple{50, top, std::string("left")}));
    EXPECT_EQ((std::tuple{t[4].x, t[4].top, t[4].text}), (std::tuple{125, top, std::string("Instructions")}));
    // Four lines down: one for CaptionLine, two for NewLines and one for the empty TextLine. Text
    // itself does not advance.
    EXPECT_EQ((std::tuple{t[5].x, t[5].top, t[5].text}), (std::tuple{20, top + 4 * 21, std::string("below")}));
    EXPECT_EQ(t[5].fontSize, 10);
}

TEST_F(PageWriterTest, TextThatWouldReachTheBottomGoesToANewPageWithTheSameHeading)
{
    writer.StartSection(ReportCaptions::kHeading);
    int lines = 0;
    while (page.pages() == 1) {
        writer.TextLine("row", 0.2);
        ++lines;
    }
    // 119 + 44 * 21 = 1043 reaches the bottom limit of 1042.
    EXPECT_EQ(lines, 44);
    const auto second = page.onPage(2);
    // Three header texts and the 44th row, which moved here; 43 rows stayed on page 1.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0].text, "Page 2  Printed today");
    EXPECT_EQ(second[2].text, "Scenarios");
    EXPECT_EQ(second[3].top, 119);
}

TEST_F(PageWriterTest, KeepTogetherStartsANewPageWhenThePageSoFarWouldNotFitAgain)
{
    writer.StartSection(ReportCaptions::kHeading);
    writer.KeepTogether();
    EXPECT_EQ(page.pages(), 1);
    writer.TextLine("group", 0.2);
    writer.NewLines(20);
    // 21 lines used: 119 + 21 * 21 = 560, and 21 more would end at 1001, inside the limit.
    writer.KeepTogether();
    EXPECT_EQ(page.pages(), 1);
    writer.NewLines(2);
    // 23 lines: 602 + 483 = 1085 reaches it.
    writer.KeepTogether();
    EXPECT_EQ(page.pages(), 2);
    EXPECT_EQ(writer.position(), 119);
}

TEST_F(PageWriterTest, TheFirstSectionDoesNotEjectAnEmptyPageButLaterOnesDo)
{
    writer.StartSection(ReportCaptions::kHeading);
    EXPECT_EQ(page.pages(), 1);
    // Page 1 holds only its header, yet a second section still leaves it.
    writer.StartSection(ReportCaptions::kHeading);
    EXPECT_EQ(page.pages(), 2);
    EXPECT_EQ(writer.pageNumber(), 2);
}

} // namespace
} // namespace kvt::test
