/*
 * An operator's numbered rights are turned into the set of enabled commands, and the tests pin
 * down which right opens which command. The table tests build a login holding only the listed
 * rights and look at a single command through a member pointer. The two tests at the end look at
 * several commands at once for an operator with a single right.
 */
#include "shell/LoginCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

// Starts from a default login and sets a 1 for each listed right. The numbers index Rights
// directly, counting from 0, and are not range-checked, so a case must stay within the array.
OperatorLogin withRights(const std::vector<int>& rights)
{
    OperatorLogin login;
    for (const int n : rights)
        login.Rights[static_cast<size_t>(n)] = 1;
    return login;
}

struct RightCase {
    const char* name;
    std::vector<int> rights;
    // A pointer to one of the bool members, which lets a single test body read whichever command
    // the row names.
    bool LoginCommands::*command;
    bool enabled;
};

class LoginCommandRights : public ::testing::TestWithParam<RightCase> {};

TEST_P(LoginCommandRights, EnableExactlyAsTheRightsTableSays)
{
    const RightCase& c = GetParam();
    EXPECT_EQ(loginCommands(withRights(c.rights)).*c.command, c.enabled);
}

using C = LoginCommands;
// Some commands need two rights together. Import needs 22 and also the right to load, so {22}
// fails and {13, 22} passes; export needs 22 and the right to save, so {13, 22} fails and {2, 22}
// passes. The NotBy rows matter as much as the others: they catch a right that opens too much.
INSTANTIATE_TEST_SUITE_P(
    Table, LoginCommandRights,
    ::testing::Values(
        RightCase{"LoadByView", {13}, &C::load, true}, RightCase{"LoadByChange", {14}, &C::load, true},
        RightCase{"LoadNotByUpload", {1}, &C::load, false}, RightCase{"NewByUpload", {1}, &C::newSite, true},
        RightCase{"NewNotByView", {13}, &C::newSite, false}, RightCase{"SaveByDownload", {2}, &C::save, true},
        RightCase{"SaveByDefaults", {20}, &C::save, true}, RightCase{"SaveNotByView", {13}, &C::save, false},
        RightCase{"DeleteConfig", {15}, &C::deleteConfig, true}, RightCase{"Print", {16}, &C::print, true},
        RightCase{"ImportNeedsLoadToo", {22}, &C::importConfig, false},
        RightCase{"ImportWithLoad", {13, 22}, &C::importConfig, true},
        RightCase{"ExportNeedsSave", {13, 22}, &C::exportConfig, false},
        RightCase{"ExportWithSave", {2, 22}, &C::exportConfig, true},
        RightCase{"PrinterSetupByEvents", {11}, &C::printerSetup, true},
        RightCase{"EventsLoad", {9}, &C::eventsLoad, true}, RightCase{"EventsDelete", {10}, &C::eventsDelete, true},
        RightCase{"EventsImportNeedsBoth", {23}, &C::eventsImport, false},
        RightCase{"EventsImport", {9, 23}, &C::eventsImport, true},
        RightCase{"HeadingsByProduct", {17}, &C::changeHeadings, true},
        RightCase{"HeadingsByCompany", {21}, &C::changeHeadings, true},
        RightCase{"Logins", {18}, &C::passwordsCreateEdit, true},
        RightCase{"Communications", {19}, &C::communicationsMenu, true},
        RightCase{"LocationNotByDial", {0}, &C::location, false}, RightCase{"PhoneByDial", {0}, &C::phone, true},
        RightCase{"CodeByPanelId", {12}, &C::securityCode, true}, RightCase{"Dial", {0}, &C::connection, true},
        RightCase{"DialNotByChange", {14}, &C::connection, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginCommands, ViewOnlyOperatorLoadsAndEditsButNeitherSavesNorConnects)
{
    const LoginCommands c = loginCommands(withRights({13}));
    EXPECT_TRUE(c.load && c.edit);
    // Joined with "or" under EXPECT_FALSE, so one enabled command among them is enough to fail.
    EXPECT_FALSE(c.save || c.connection || c.newSite || c.location);
}

TEST(LoginCommands, DialOnlyOperatorHasThePhoneNumberAndNoConfigurationCommand)
{
    const LoginCommands c = loginCommands(withRights({0}));
    EXPECT_TRUE(c.connection && c.phone);
    EXPECT_FALSE(c.load || c.edit || c.newSite || c.save || c.print || c.importConfig);
}

} // namespace
} // namespace kvt
