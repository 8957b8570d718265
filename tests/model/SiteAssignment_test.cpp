/*
 * Exercises the text form of site edits, "Store[record].Field=value" or a bare site field name,
 * and the listing of differences between two sites. Assignments go through applyAssignment into a
 * SiteDetails and a PanelDefinition, and the results are read back from record bytes, accessors
 * and site fields. Refused assignments must throw AssignmentError and leave the panel as it was,
 * which diffSites checks against a copy taken beforehand. The same function is then tested itself,
 * with edits made to a second copy of site and panel.
 */
#include "model/SiteAssignment.h"
#include "model/SiteDiff.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

class SiteEditTest : public ::testing::Test {
protected:
    // Factory defaults give known starting values, such as the 0 for the entry delay of zone
    // record 2 in the difference test.
    SiteEditTest() { panel.SetAllDefaults(true); }

    void apply(const std::string& assignment) { applyAssignment(assignment, site, panel); }

    SiteDetails site;
    PanelDefinition panel;
};

TEST_F(SiteEditTest, AssignmentsReachTheirBytes)
{
    apply("Zone_Class[2].EntryDelay=30");
    // The lower-case w is accepted and stored as W; the phone number of the site is treated in the
    // same way.
    apply("Numb_Class[0].Number=0w123");
    apply("Partn_Class[0].OutputControl[1][11]=1");
    apply("Misc_Class[0].PaMessages[2].number=5");
    apply("Misc_Class[0].PaMessages[2].mode=4");
    // Numbers may also be given in hexadecimal with 0x.
    apply("User_Class[6].FourTwoArm=0x3E");
    apply("Dial_Class[0].EventScenes[14]=3");
    apply("Zone_Class[0].PaMessage.number=50");
    apply("location=Smith & Sons");
    apply("phone=0w555");
    apply("securityCode=99999999");

    EXPECT_EQ(panel.zones.record(2).bytes()[118], 30);
    EXPECT_EQ(panel.numbers.record(0).text(NumberRecord::Number), "0W123");
    // The matrix starts at 114 with 16 bytes per output, so [1][11] is byte 141.
    EXPECT_EQ(panel.areas.record(0).bytes()[114 + 16 + 11], 1);
    // Two bytes per message: message 2 has its number at 54 and its mode at 55.
    EXPECT_EQ(panel.misc.record(0).bytes()[50 + 4], 5);
    EXPECT_EQ(panel.misc.record(0).bytes()[50 + 5], 4);
    EXPECT_EQ(panel.users.record(6).bytes()[125], 0x3E);
    EXPECT_EQ(panel.dialler.record(0).bytes()[35 + 14], 3);
    EXPECT_EQ(panel.zones.record(0).bytes()[149], 50);
    EXPECT_EQ(site.location, "Smith & Sons");
    EXPECT_EQ(site.phone, "0W555");
    EXPECT_EQ(site.securityCode, 99999999u);
}

TEST_F(SiteEditTest, RefusalsNameTheFieldAndChangeNothing)
{
    // Has to be copied before the loop, as the reference for the comparison at the end.
    const PanelDefinition before = panel;
    const std::vector<std::string> refused = {
        "Zone_Class[2].EntryDelay=10000",        // above 9999
        "Zone_Class[16].EntryDelay=1",           // no zone 17
        "Zone_Class[2].EntryDelay=abc",          // not a number
        "Zone_Class[2].Nothing=1",               // no such field
        "Nobody_Class[0].Name=x",                // no such store
        "User_Class[3].Code=12a",                // digits only
        "User_Class[3].Code=1234567",            // six digits at most
        "User_Class[50].Code=12",                // the installer needs three
        "Partn_Class[0].OutputControl[1][14]=1", // bytes 14 and 15 are not flags
        "Partn_Class[0].OutputControl[1][11]=2", // a flag is 0 or 1
        "Misc_Class[0].PaMessages[8].number=1",  // eight messages
        "Misc_Class[0].PaMessages[0].number=51", // fifty messages
        "Misc_Class[0].PaMessages[0].mode=5",    // five modes
        "Zone_Class[0].Description=" + std::string(101, 'x'),
        "Zone_Class[0].LcdName=12345678901234567",
        "securityCode=100000000",
        "Zone_Class[2]EntryDelay=1",
        "Zone_Class[2].EntryDelay",
    };
    for (const std::string& assignment : refused) {
        try {
            apply(assignment);
            ADD_FAILURE() << "accepted " << assignment;
        } catch (const AssignmentError& e) {
            // Without an equals sign find gives npos and substr returns the whole text, so the
            // last entry must be quoted in full by the error.
            std::string lhs = assignment.substr(0, assignment.find('='));
            EXPECT_NE(std::string(e.what()).find(lhs), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(diffSites(site, panel, site, before).empty());
}

TEST_F(SiteEditTest, DiffListsEveryDifferingValue)
{
    SiteDetails otherSite = site;
    PanelDefinition other = panel;
    applyAssignment("Zone_Class[2].EntryDelay=30", otherSite, other);
    applyAssignment("Partn_Class[1].OutputControl[7][13]=1", otherSite, other);
    applyAssignment("Numb_Class[5].Description=Office \"main\"", otherSite, other);
    applyAssignment("securityCode=1234", otherSite, other);
    other.misc.notes() = {"a", "b"};

    auto lines = diffSites(site, panel, otherSite, other);
    // Site fields come first, then the stores, then the notes. Numbers are shown bare; texts are
    // quoted, with inner quotes escaped and the break between two notes written as \n.
    const std::vector<std::string> expected{
        "securityCode: 0 -> 1234",
        "Zone_Class[2].EntryDelay: 0 -> 30",
        "Partn_Class[1].OutputControl[7][13]: 0 -> 1",
        "Numb_Class[5].Description: \"\" -> \"Office \\\"main\\\"\"",
        "notes: \"\" -> \"a\\nb\"",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(diffSites(site, panel, site, panel).empty());
}

} // namespace
} // namespace kvt
