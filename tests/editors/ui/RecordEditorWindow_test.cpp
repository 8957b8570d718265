// The behaviour every record editor shares, driven through the users editor's widgets.
#include "WindowFixture.h"

#include "editors/ui/TUserConfig.h"
#include "model/SiteAssignment.h"
#include "model/SiteDiff.h"
#include "model/UserRecord.h"

#include <QLabel>
#include <QPushButton>

namespace kvt::test {
namespace {

using ui::TUserConfig;

// Works the users editor through its widgets to pin down when a record is stored, restored or left
// alone. The tests compare what is on the screen with what the panel holds, since typed text
// reaches the panel only when Next or Done accepts it. The login and the records must be set
// before open(), because the window takes them up as it is shown.
class UsersWindow : public WindowFixture {
protected:
    // Showing the window matters for more than loading: Qt reports a control as visible only while
    // its window is shown. The caller owns the window, which is destroyed with the returned
    // pointer.
    std::unique_ptr<TUserConfig> open()
    {
        auto window = std::make_unique<TUserConfig>(context(), picker(), nullptr);
        window->show();
        return window;
    }
    std::string name(size_t user) const { return panel.users.record(user).text(UserRecord::Name); }
    std::string label(QWidget& w) { return control<QLabel>(w, "UserName").text().toStdString(); }
};

TEST_F(UsersWindow, NextStoresTheRecordAndCancelKeepsWhatWasStoredBefore)
{
    auto w = open();
    type(*w, "UserDetail", "First");
    click(*w, "NextBtn");
    type(*w, "UserDetail", "Second");
    // Cancel drops only the text typed since the last Next, so "First" stays stored and the second
    // user keeps the default name.
    click(*w, "CancelBtn");

    EXPECT_EQ(name(0), "First");
    EXPECT_EQ(name(1), panel.users.defaultsRecord(1).text(UserRecord::Name));
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

TEST_F(UsersWindow, PreviousAndNextWrapOverTheInstaller)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle().toStdString(), "User Configuration");
    EXPECT_EQ(label(*w), "User 1");
    // The installer stands between user 50 and user 1 in the ring, so Prev from user 1 shows it
    // and a second Prev gives user 50.
    click(*w, "PrevBtn");
    EXPECT_EQ(label(*w), "Installer");
    EXPECT_FALSE(control(*w, "UserPA").isVisible());
    EXPECT_FALSE(control(*w, "TZBtn").isVisible());
    EXPECT_TRUE(control(*w, "UserCode").isVisible());
    click(*w, "NextBtn");
    EXPECT_EQ(label(*w), "User 1");
    EXPECT_TRUE(control(*w, "UserPA").isVisible());
    click(*w, "PrevBtn");
    click(*w, "PrevBtn");
    EXPECT_EQ(label(*w), "User 50");
}

TEST_F(UsersWindow, DefaultRestoresOnlyTheDisplayedRecord)
{
    panel.users.record(1).setText(UserRecord::Name, "Kept");
    panel.users.record(2).setText(UserRecord::Name, "Changed");
    auto w = open();
    click(*w, "NextBtn");
    click(*w, "NextBtn");
    type(*w, "UserDetail", "Typed");
    click(*w, "DefaultBtn");

    EXPECT_EQ(control<QLineEdit>(*w, "UserDetail").text().toStdString(),
              panel.users.defaultsRecord(2).text(UserRecord::Name));
    // Read without a click on Next or Done, so Default itself must have written to the panel. The
    // neighbour "Kept" was passed and stored on the way.
    EXPECT_EQ(name(2), panel.users.defaultsRecord(2).text(UserRecord::Name));
    EXPECT_EQ(name(1), "Kept");
}

TEST_F(UsersWindow, AnUntouchedEditorClosedWithOkLeavesTheSiteUnchanged)
{
    ASSERT_TRUE(panel.AllUnchanged());
    auto w = open();
    // Fifty users and the installer make 51 records, so the loop stores each once and ends on user
    // 1.
    for (size_t i = 0; i < 51; ++i)
        click(*w, "NextBtn");
    click(*w, "DoneBtn");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(panel.AllUnchanged());
}

TEST_F(UsersWindow, WithoutTheRightToChangeTheFieldsAreReadOnlyAndNothingIsStored)
{
    login = operatorWith(false);
    SiteDetails details;
    applyAssignment("User_Class[1].Name=Anna", details, panel);
    // Copied after the name was assigned, so any later difference comes from the window.
    const PanelDefinition before = panel;
    auto w = open();
    EXPECT_FALSE(control(*w, "DefaultBtn").isEnabled());
    EXPECT_TRUE(control(*w, "ReadOnlyLab").isVisible());
    EXPECT_EQ(control<QLabel>(*w, "ReadOnlyLab").text(), "This login may look at the configuration but not change it.");

    // Typing and clicking change nothing on the screen either; the records can still be looked at.
    type(*w, "UserDetail", "Nobody");
    EXPECT_EQ(control<QLineEdit>(*w, "UserDetail").text(), "");
    const bool pa = isChecked(*w, "UserPA");
    click(*w, "UserPA");
    EXPECT_EQ(isChecked(*w, "UserPA"), pa);
    // Moving between records must still work without the right to change them, and "Anna" shows
    // that the second user was loaded.
    click(*w, "NextBtn");
    EXPECT_EQ(control<QLineEdit>(*w, "UserDetail").text(), "Anna");
    click(*w, "DoneBtn");
    EXPECT_TRUE(diffSites({}, before, {}, panel).empty());

    // A login that may change sees no such line and can type.
    login = operatorWith(true);
    auto changing = open();
    EXPECT_FALSE(control(*changing, "ReadOnlyLab").isVisible());
    type(*changing, "UserDetail", "Bert");
    EXPECT_EQ(control<QLineEdit>(*changing, "UserDetail").text(), "Bert");
}

TEST_F(UsersWindow, TheInstallerCodeNeedsThreeDigitsBeforeTheRecordCanBeLeft)
{
    auto w = open();
    click(*w, "PrevBtn");
    // Two digits are one too few, so Next shows the message and stays on the installer.
    type(*w, "UserCode", "12");
    click(*w, "NextBtn");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Must be 3 or more digits!!"});
    EXPECT_EQ(label(*w), "Installer");

    // Shown messages add up, so the first one has to be cleared before checking that "123" raises
    // none.
    ui::MessageBoxes::clearShown();
    type(*w, "UserCode", "123");
    click(*w, "NextBtn");
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_EQ(label(*w), "User 1");
    EXPECT_EQ(panel.users.record(UserRecord::kInstaller).text(UserRecord::Code), "123");
}

TEST_F(UsersWindow, TheCodeFieldTakesDigitsOnlyAndTheFourTwoCodesHexadecimal)
{
    auto w = open();
    // The letter is dropped and the field stops at six digits, so the final 7 is lost too.
    type(*w, "UserCode", "12a34567");
    EXPECT_EQ(control<QLineEdit>(*w, "UserCode").text().toStdString(), "123456");
    // Read as hexadecimal, "3e" is stored as 0x3E, which is 62.
    type(*w, "UsArm", "3e");
    click(*w, "DoneBtn");
    EXPECT_EQ(panel.users.record(0).number(UserRecord::FourTwoArm), 0x3Eu);
}

} // namespace
} // namespace kvt::test
