// The behaviour every record editor shares, shown on the users editor: storing on Next and
// Previous, wrap-around over the installer, Default of one record, OK, Cancel and right 14.

#include "EditorFixture.h"
#include "FakeView.h"

#include "editors/UserEditor.h"
#include "model/UserRecord.h"

#include <gtest/gtest.h>

#include <utility>

namespace kvt {
namespace {

using namespace UserRecord;

// Runs the users editor on a factory site. The members are built in the order declared, so site,
// login and view are ready when the editor receives them.
class UsersEditorTest : public ::testing::Test {
protected:
    explicit UsersEditorTest(bool mayChange = true) : login(test::operatorWith(mayChange)) {}

    void open() { editor.FormActivate(); }
    std::string storedName(size_t i) const { return std::as_const(site.panel).users.record(i).text(Name); }
    // Walks with Next, so with the right to change each record passed is also stored from its
    // controls. Next wraps, so a lower index is reached too; an index that no record has would
    // loop without end.
    void goTo(size_t i)
    {
        while (editor.index() != i)
            editor.NextBtnClick();
    }

    test::FactorySite site;
    OperatorLogin login;
    test::FakeView view{user_editor::texts()};
    UserEditor editor{site.panel, view, login};
};

TEST_F(UsersEditorTest, OpensAtUserOneWithCaptionLabelAndFocus)
{
    open();
    EXPECT_EQ(view.windowCaption, "User Configuration");
    EXPECT_EQ(view.caption("UserName"), "User 1");
    EXPECT_EQ(view.text("UserCode"), "739");
    EXPECT_EQ(view.focus, "UserDetail");
    EXPECT_TRUE(view.isEnabled("DefaultBtn"));
}

// Next has already stored the first text when Cancel comes, so Cancel loses just the one typed for
// the second user.
TEST_F(UsersEditorTest, NextStoresAndCancelKeepsEarlierRecords)
{
    open();
    view.setText("UserDetail", "Front office");
    editor.NextBtnClick();
    view.setText("UserDetail", "Back office");
    editor.CancelBtnClick();
    EXPECT_EQ(storedName(0), "Front office");
    EXPECT_EQ(storedName(1), "");
}

// The installer's record follows the last user, so Previous from user 1 lands there. Controls
// hidden for the installer must reappear on the next user, which means visibility is set again as
// records change.
TEST_F(UsersEditorTest, WrapsOverTheInstallerBothWays)
{
    open();
    editor.PrevBtnClick();
    EXPECT_EQ(editor.index(), kInstaller);
    EXPECT_EQ(view.caption("UserName"), "Installer");
    EXPECT_FALSE(view.isVisible("UserPA"));
    EXPECT_FALSE(view.isVisible("TZBtn"));
    EXPECT_FALSE(view.isVisible("FourTwoGrp"));
    editor.NextBtnClick();
    EXPECT_EQ(editor.index(), 0u);
    EXPECT_EQ(view.caption("UserName"), "User 1");
    EXPECT_TRUE(view.isVisible("UserPA"));

    goTo(kUserCount - 1);
    EXPECT_EQ(view.caption("UserName"), "User 50");
    editor.NextBtnClick();
    EXPECT_EQ(view.caption("UserName"), "Installer");
}

// Showing and storing a record without input must give back the same values. One lossy conversion
// between field and control would show up as a change here.
TEST_F(UsersEditorTest, UntouchedEditorLeavesTheSiteUnchanged)
{
    open();
    for (size_t i = 0; i < editor.count(); ++i)
        editor.NextBtnClick();
    editor.DoneBtnClick();
    EXPECT_TRUE(site.panel.AllUnchanged());
}

TEST_F(UsersEditorTest, DefaultRestoresOnlyTheDisplayedRecord)
{
    open();
    view.setText("UserDetail", "Kept");
    editor.NextBtnClick();
    editor.NextBtnClick();
    site.panel.users.record(2).setText(Name, "Changed elsewhere");
    // The record was changed behind the editor's back while on display, so the controls must be
    // loaded again.
    editor.ShowRecord();
    view.setText("UserDetail", "Typed, then discarded");
    editor.DefaultBtnClick();
    EXPECT_EQ(view.text("UserDetail"), "");
    EXPECT_EQ(storedName(2), "");
    EXPECT_EQ(storedName(0), "Kept");
}

// The first byte of the raw field is the length and the characters start at byte 1, so byte 100
// holds the last of the 100 that fit. Storing "ab" sets the length to 2 and writes bytes 1 and 2;
// the bytes from 3 on keep the old x.
TEST_F(UsersEditorTest, DescriptionIsCutTo100AndBytesBehindAreKept)
{
    open();
    site.panel.users.record(0).raw(Name)[100] = 'z';
    view.setText("UserDetail", std::string(120, 'x'));
    editor.DoneBtnClick();
    EXPECT_EQ(storedName(0), std::string(100, 'x'));

    view.setText("UserDetail", "ab");
    editor.DoneBtnClick();
    auto raw = site.panel.users.record(0).raw(Name);
    EXPECT_EQ(raw[0], 2);
    EXPECT_EQ(raw[3], 'x');
    EXPECT_EQ(raw[100], 'x');
}

// The picked mask waits in the editor, not in a control. Cancel neither stores nor clears it, so
// the Next that follows still writes 0x05 to the seventh user.
TEST_F(UsersEditorTest, PickedMaskIsStoredOnNextButNotOnCancel)
{
    open();
    goTo(6);
    editor.privateMask(0) = 0x05;
    editor.CancelBtnClick();
    EXPECT_EQ(site.panel.users.record(6).number(TimeZoneMask), 0u);
    editor.NextBtnClick();
    EXPECT_EQ(site.panel.users.record(6).number(TimeZoneMask), 0x05u);
}

// Moving to the installer leaves the hidden controls as the previous user had them. If they were
// stored as well, they would overwrite the three values set here.
TEST_F(UsersEditorTest, InstallerStoresOnlyDescriptionAndCode)
{
    site.panel.users.record(kInstaller).setNumber(TimeZoneMask, 0x11);
    site.panel.users.record(kInstaller).setNumber(FourTwoArm, 0x99);
    site.panel.users.record(kInstaller).setFlag(CanArm, true);
    open();
    view.setChecked("UserCS", false); // what user 1 showed stays in the hidden controls
    editor.PrevBtnClick();
    view.setText("UserCode", "123456");
    editor.DoneBtnClick();
    auto installer = std::as_const(site.panel).users.record(kInstaller);
    EXPECT_EQ(installer.text(Code), "123456");
    EXPECT_EQ(installer.number(TimeZoneMask), 0x11u);
    EXPECT_EQ(installer.number(FourTwoArm), 0x99u);
    EXPECT_TRUE(installer.flag(CanArm));
}

TEST_F(UsersEditorTest, CodeCheckOnlyForTheInstaller)
{
    struct Case {
        size_t index;
        std::string code;
        bool accepted;
    };
    const Case cases[] = {
        {0, "", true},
        {0, "1", true},
        {kInstaller, "12", false},
        {kInstaller, "", false},
        {kInstaller, "123", true},
        {kInstaller, "123456", true},
    };
    open();
    for (const Case& c : cases) {
        goTo(c.index);
        // The code is typed after goTo, because showing a record loads its own code into the
        // control.
        view.setText("UserCode", c.code);
        auto error = editor.UserCodeUserValidation();
        EXPECT_EQ(!error.has_value(), c.accepted) << c.index << " " << c.code;
        if (error) {
            EXPECT_EQ(*error, "Must be 3 or more digits!!");
        }
    }
}

// The control holds the code as a plain number: 0x3E is 3 * 16 + 14 = 62, the value expected in
// the record.
TEST_F(UsersEditorTest, FourTwoCodesAndOptionsOfAUser)
{
    open();
    goTo(11);
    EXPECT_EQ(view.value("UsArm"), 0x42);
    view.setValue("UsDis", 0x3E);
    view.setChecked("UserPgm", true);
    editor.NextBtnClick();
    auto user12 = std::as_const(site.panel).users.record(11);
    EXPECT_EQ(user12.number(FourTwoDisarm), 62u);
    EXPECT_TRUE(user12.flag(CanEnterInstaller));
}

// Repeats the setup for an operator who lacks the right to change the configuration.
class UsersEditorWithoutRight : public UsersEditorTest {
protected:
    UsersEditorWithoutRight() : UsersEditorTest(false) {}
};

// Next still moves from user 1 to user 2, but it skips the storing, and Default and Done leave the
// records alone as well.
TEST_F(UsersEditorWithoutRight, NavigatesButChangesNothing)
{
    open();
    EXPECT_FALSE(view.isEnabled("DefaultBtn"));
    view.setText("UserDetail", "Not stored");
    editor.NextBtnClick();
    view.setText("UserDetail", "Not stored either");
    editor.DefaultBtnClick();
    editor.DoneBtnClick();
    EXPECT_EQ(editor.index(), 1u);
    EXPECT_TRUE(site.panel.AllUnchanged());
}

} // namespace
} // namespace kvt
