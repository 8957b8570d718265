// F1's table: every window's section leads to a heading the guide has.

#include "shell/GuideSections.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace kvt::test {
namespace {

// Collects the headings of the first two levels without their marks: in "## Events" the first
// blank is at index 2, so the text from index 3 is kept. Deeper levels do not match either prefix.
std::set<std::string> guideHeadings()
{
    std::ifstream guide(KVT16_GUIDE_FILE);
    // An EXPECT, since gtest's fatal assertions cannot be used in a function that returns a value.
    // If the file cannot be read the set stays empty and the lookups fail too.
    EXPECT_TRUE(guide.good()) << KVT16_GUIDE_FILE;
    std::set<std::string> headings;
    for (std::string line; std::getline(guide, line);)
        if (line.starts_with("# ") || line.starts_with("## "))
            headings.insert(line.substr(line.find(' ') + 1));
    return headings;
}

TEST(GuideSections, EachWindowOpensTheGuideAtAHeadingItHas)
{
    const std::set<std::string> headings = guideHeadings();
    const struct {
        const char* section;
        const char* heading;
    } cases[] = {
        {"MAIN FORM", "The main window"},
        {"ZONES", "Reading and writing"},
        {"PAMSGS", "Reading and writing"},
        {"EVENTS", "Events"},
        {"KBD MON", "The live monitors"},
        {"MODEM COMMANDS", "Connecting to a panel"},
        {"HISTORY", "The site history"},
        {"PRINT SEL", "The report"},
        {"FILEDIALOG", "The customer database"},
        // a window the guide does not explain: its beginning
        {"NO SUCH WINDOW", "The technician's guide"},
    };
    // Two separate promises: the section maps to the expected heading, and the guide really
    // contains it. Renaming a heading in the guide alone breaks the second.
    for (const auto& c : cases) {
        EXPECT_EQ(guideHeadingFor(c.section), c.heading) << c.section;
        EXPECT_TRUE(headings.contains(guideHeadingFor(c.section))) << c.section;
    }
    EXPECT_TRUE(headings.contains(std::string(kGuideTitle)));
    // Goes through the table's own list of sections, so one added there is checked without a new
    // case above.
    for (const std::string_view section : guideWindowSections())
        EXPECT_TRUE(headings.contains(guideHeadingFor(section))) << section;
}

} // namespace
} // namespace kvt::test
