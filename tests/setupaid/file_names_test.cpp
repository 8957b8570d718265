// File name patterns and paths as the library builds them.
#include "FileNamePattern.h"
#include "PathText.h"

#include <gtest/gtest.h>

namespace setupaid {
namespace {

// One row of the table: a pattern, a name to try against it, and whether the two should match.
struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class FileNamePatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FileNamePatternTest, MatchesAsWindowsDoesWithoutRegardToCase) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(matchesFileNamePattern(c.pattern, c.name), c.matches)
        << c.pattern << " against " << c.name;
}

// The dot in "*.INI" must be present, so "INI" fails, while a final ".*" also accepts a name
// without an extension, so "ELL*.*" takes "ELL". The last row has many ways to split a run of a's
// but no b to end on, so a matcher that tries every split would take far too long to answer false.
INSTANTIATE_TEST_SUITE_P(
    Patterns,
    FileNamePatternTest,
    ::testing::Values(PatternCase{"*.INI", "ENG.INI", true},
                      PatternCase{"*.INI", "kvt16.ini", true},
                      PatternCase{"*.INI", "ENG.INI.BAK", false},
                      PatternCase{"*.INI", "INI", false},
                      PatternCase{"*.INI", ".ini", true},
                      PatternCase{"*.ELT", "site.elt", true},
                      PatternCase{"*.ELT", "site.ELTX", false},
                      PatternCase{"ELL*.*", "ELL.INI", true},
                      PatternCase{"ELL*.*", "ellipse.txt", true},
                      PatternCase{"ELL*.*", "ELL", true},
                      PatternCase{"ELL*.*", "ELLTEXT", true},
                      PatternCase{"ELL*.*", "CELL.DAT", false},
                      PatternCase{"ELL*.*", "EL.INI", false},
                      PatternCase{"A?C.*", "abc.x", true},
                      PatternCase{"A?C.*", "ac.x", false},
                      PatternCase{"*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                  false}));

// A separator is added unless the folder already ends in one, and an empty folder gives the bare
// name instead of a path from the root.
TEST(PathText, JoinsWithOneSeparator) {
    EXPECT_EQ(joinPath("/opt/kvt16", "KVT16i.CF"), "/opt/kvt16/KVT16i.CF");
    EXPECT_EQ(joinPath("/", "KVT16i.CF"), "/KVT16i.CF");
    EXPECT_EQ(joinPath("/opt/kvt16/", "README.TXT"), "/opt/kvt16/README.TXT");
    EXPECT_EQ(joinPath("", "README.TXT"), "README.TXT");
}

// A separator at the end does not count as the last one. The root is its own parent, and a bare
// name has an empty parent.
TEST(PathText, ParentFolderIsPathUpToLastSeparator) {
    EXPECT_EQ(parentFolder("/opt/programs/KVT16"), "/opt/programs");
    EXPECT_EQ(parentFolder("/opt/programs/KVT16/"), "/opt/programs");
    EXPECT_EQ(parentFolder("/KVT16"), "/");
    EXPECT_EQ(parentFolder("/"), "/");
    EXPECT_EQ(parentFolder("KVT16"), "");
}

}  // namespace
}  // namespace setupaid
