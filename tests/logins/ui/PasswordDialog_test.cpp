// The login editor driven as the operator drives it: its three modes, the rights a login may
// grant, deleting (never oneself), the validation messages and the save after every close.

#include "support/DialogTest.h"

#include "logins/ui/TfrmPassword.h"
#include "util/Crc16.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace kvt::test {
namespace {

// Sets only the listed flags. Hashing with Crc16Text directly ties the expected values to the hash
// function itself, not to a helper of the tests.
OperatorLogin login(const std::string& name, const std::string& password, std::initializer_list<Right> rights)
{
    OperatorLogin record;
    record.name = name;
    record.passwordHash = Crc16Text(password);
    for (const Right right : rights)
        record.Rights[indexOf(right)] = 1;
    return record;
}

class PasswordDialog : public DialogTest {
protected:
    // Boss stands at position 0 and Clerk at 1. Each holds a right that the other lacks, so
    // granting and dropping can both be tested. The pointer to Boss is kept across the second
    // append, so the table must not move its entries.
    PasswordDialog()
    {
        // The operator may manage logins, change configurations and communicate, nothing more.
        boss = &table.append(login(
            "Boss", "boss", {Right::CreateModifyLogins, Right::ChangeConfiguration, Right::InitiateCommunications}));
        table.append(login("Clerk", "clerk", {Right::DeleteConfiguration, Right::ChangeConfiguration}));
    }

    // The dialog edits the fixture's table in place, while each save adds a copy to savedTables.
    // It is made active so that focus changes, which trigger the name check, really happen.
    std::unique_ptr<ui::TfrmPassword> open(PasswordDialogMode mode)
    {
        auto dialog = std::make_unique<ui::TfrmPassword>(
            dataModule, table, *boss, mode, [this](const LoginTable& saved) { savedTables.push_back(saved); });
        showActive(*dialog);
        return dialog;
    }

    // Does not clear the field: the keys add to what is there, which is enough for the empty
    // fields of a new dialog. Taking the focus also makes the field that had it lose it, so typing
    // after LoginName validates the name.
    static void type(ui::TfrmPassword& dialog, const char* field, const char* text)
    {
        auto& edit = child<QLineEdit>(dialog, field);
        edit.setFocus();
        QTest::keyClicks(&edit, text);
    }

    static void fillPasswords(ui::TfrmPassword& dialog, const char* first, const char* second)
    {
        type(dialog, "Pword1", first);
        type(dialog, "Pword2", second);
    }

    // The boxes are found by object name, "Chk" and the right's index: DeleteConfiguration is 15,
    // so its box is "Chk15".
    static QCheckBox& right(ui::TfrmPassword& dialog, Right r)
    {
        return child<QCheckBox>(dialog, ("Chk" + std::to_string(indexOf(r))).c_str());
    }

    // A click on the box itself: the empty space a layout gives a check box does not toggle it.
    static void tick(QCheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); }

    // New logins go to the end, so this is the one just created, or Clerk while none has been
    // added. The table must not be empty.
    const OperatorLogin& last() const { return table.logins().back(); }

    LoginTable table;
    OperatorLogin* boss = nullptr;
    std::vector<LoginTable> savedTables;
};

TEST_F(PasswordDialog, ChangeOwnSetsTheOperatorsHashAndSaves)
{
    auto dialog = open(PasswordDialogMode::ChangeOwn);
    EXPECT_EQ(dialog->windowTitle(), "Change Own Password");
    EXPECT_FALSE(child<QLineEdit>(*dialog, "LoginName").isVisible());
    // With the name field hidden, typing can start in the first password field at once.
    EXPECT_EQ(QApplication::focusWidget(), &child<QLineEdit>(*dialog, "Pword1"));

    // Blanks and letter case do not count in a password.
    fillPasswords(*dialog, "New Pass", "newpass");
    QTest::mouseClick(&child<QPushButton>(*dialog, "OKBtn"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(boss->passwordHash, Crc16Text("newpass"));
    ASSERT_EQ(savedTables.size(), 1u);
    // The saved copy already holds the new hash, so the change is made before the save runs.
    EXPECT_EQ(savedTables.front().logins().front().passwordHash, Crc16Text("newpass"));
}

TEST_F(PasswordDialog, CancelChangesNothingButSavesTheTable)
{
    auto dialog = open(PasswordDialogMode::ChangeOwn);
    fillPasswords(*dialog, "other", "other");
    QTest::mouseClick(&child<QPushButton>(*dialog, "CancelBtn"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(boss->passwordHash, Crc16Text("boss"));
    // The table is written even though nothing in it changed; every close saves, not just OK.
    EXPECT_EQ(savedTables.size(), 1u);
    EXPECT_TRUE(shown().empty());
}

TEST_F(PasswordDialog, CreateNewGrantsOnlyRightsTheCreatorHolds)
{
    auto dialog = open(PasswordDialogMode::CreateNew);
    EXPECT_EQ(dialog->windowTitle(), "Create New Password");
    EXPECT_FALSE(child<QPushButton>(*dialog, "DeleteBtn").isVisible());
    // This right is never offered, so its box is hidden as well as disabled.
    EXPECT_FALSE(right(*dialog, Right::AlternateRealtimeFormat).isVisible());

    type(*dialog, "LoginName", "  Newbie ");
    child<QLineEdit>(*dialog, "Pword1").setFocus(); // leaving the name field validates it
    EXPECT_TRUE(right(*dialog, Right::ChangeConfiguration).isEnabled());
    EXPECT_FALSE(right(*dialog, Right::DeleteConfiguration).isEnabled());
    EXPECT_FALSE(right(*dialog, Right::AlternateRealtimeFormat).isEnabled());

    tick(right(*dialog, Right::ChangeConfiguration));
    // The click lands on a disabled box and must have no effect; the last checks confirm that the
    // right was not granted.
    tick(right(*dialog, Right::DeleteConfiguration));
    fillPasswords(*dialog, "pw", "pw");
    QTest::mouseClick(&child<QPushButton>(*dialog, "OKBtn"), Qt::LeftButton);

    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(table.size(), 3u);
    // Typed with two blanks before and one after the name; only the name itself is stored.
    EXPECT_EQ(last().name, "Newbie");
    EXPECT_EQ(last().passwordHash, Crc16Text("pw"));
    EXPECT_TRUE(last().has(Right::ChangeConfiguration));
    EXPECT_FALSE(last().has(Right::DeleteConfiguration));
    EXPECT_EQ(savedTables.size(), 1u);
}

// The lookup ignores letter case, so "CLERK" finds Clerk. The typed spelling is then stored as the
// name, which makes a different spelling a rename.
TEST_F(PasswordDialog, EditExistingShowsTheLoginsRightsTheEditorMayGrant)
{
    auto dialog = open(PasswordDialogMode::EditExisting);
    type(*dialog, "LoginName", "CLERK");
    child<QLineEdit>(*dialog, "Pword1").setFocus();

    EXPECT_TRUE(right(*dialog, Right::ChangeConfiguration).isChecked());
    // The editor lacks right 15: it is dropped from the login he edits.
    EXPECT_FALSE(right(*dialog, Right::DeleteConfiguration).isChecked());
    EXPECT_TRUE(child<QPushButton>(*dialog, "DeleteBtn").isVisible());

    fillPasswords(*dialog, "c2", "c2");
    QTest::mouseClick(&child<QPushButton>(*dialog, "OKBtn"), Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(last().name, "CLERK");
    EXPECT_EQ(last().passwordHash, Crc16Text("c2"));
    // The right was Clerk's before and nobody touched its box; editing by someone who lacks it is
    // enough to remove it.
    EXPECT_FALSE(last().has(Right::DeleteConfiguration));
}

// Typed in lower case although the login is "Boss", so the check for one's own login has to go by
// the record found and not by the exact spelling.
TEST_F(PasswordDialog, NoOneCanDeleteHimself)
{
    auto dialog = open(PasswordDialogMode::EditExisting);
    type(*dialog, "LoginName", "boss");
    child<QLineEdit>(*dialog, "Pword1").setFocus();
    EXPECT_FALSE(child<QPushButton>(*dialog, "DeleteBtn").isVisible());
}

TEST_F(PasswordDialog, DeleteAsksThenRemovesTheLoginAndCloses)
{
    // The order matters: No must leave Clerk in the table, or the second pass would have nobody to
    // delete. The list of saves is not emptied in between, so the single save expected after Yes
    // also shows that dropping the open dialog of the first pass saved nothing.
    for (const auto answer : {BoxButton::No, BoxButton::Yes}) {
        SCOPED_TRACE(answer == BoxButton::Yes ? "Yes" : "No");
        auto dialog = open(PasswordDialogMode::EditExisting);
        type(*dialog, "LoginName", "clerk");
        child<QLineEdit>(*dialog, "Pword1").setFocus();
        // Set before the click, because the question is asked and answered while the click is
        // being handled.
        ui::MessageBoxes::setNextAnswer(answer);
        QTest::mouseClick(&child<QPushButton>(*dialog, "DeleteBtn"), Qt::LeftButton);

        EXPECT_EQ(lastText(), "Are you sure you want to DELETE this login ?");
        const bool deleted = answer == BoxButton::Yes;
        EXPECT_EQ(table.size(), deleted ? 1u : 2u);
        EXPECT_EQ(dialog->isVisible(), !deleted);
        EXPECT_EQ(savedTables.size(), deleted ? 1u : 0u);
    }
}

TEST_F(PasswordDialog, ValidationFailuresKeepTheDialogOpen)
{
    const struct {
        PasswordDialogMode mode;
        const char* name;
        const char* first;
        const char* second;
        const char* caption;
        const char* text;
    } cases[] = {
        {PasswordDialogMode::CreateNew, "", "a", "a", "Invalid Login...",
         "There must be an entry for the login name!!"},
        {PasswordDialogMode::EditExisting, "nobody", "a", "a", "Non Matching Login...",
         "There is no match for the login name!!"},
        {PasswordDialogMode::CreateNew, "new", "", "a", "Invalid Password...",
         "There must be an entry for the passwords."},
        {PasswordDialogMode::CreateNew, "new", "a", "b", "Invalid Compare...",
         "The two password entries must be the same."},
        {PasswordDialogMode::ChangeOwn, "", "a", "", "Invalid Password...",
         "There must be an entry for the passwords."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Messages outlive the dialog that raised them, so those of the previous case must go
        // first.
        ui::MessageBoxes::clearShown();
        auto dialog = open(c.mode);
        if (c.mode != PasswordDialogMode::ChangeOwn)
            type(*dialog, "LoginName", c.name);
        // For a bad name the message can already come up here, as the focus leaves the name field.
        // The keys are sent to the password fields directly, so they arrive even if the focus is
        // put back.
        fillPasswords(*dialog, c.first, c.second);
        QTest::mouseClick(&child<QPushButton>(*dialog, "OKBtn"), Qt::LeftButton);

        EXPECT_TRUE(dialog->isVisible());
        ASSERT_FALSE(shown().empty());
        // Looks at the last message only, since leaving the name field and pressing OK can each
        // raise one.
        EXPECT_EQ(shown().back().message.caption, c.caption);
        EXPECT_EQ(lastText(), c.text);
        EXPECT_EQ(table.size(), 2u);
        EXPECT_TRUE(savedTables.empty());
        dialog->reject();
        // Rejecting the dialog is a close and so saves the table; the next case expects an empty
        // list.
        savedTables.clear();
    }
}

TEST_F(PasswordDialog, LeavingTheNameFieldValidatesItButCancelDoesNot)
{
    auto dialog = open(PasswordDialogMode::EditExisting);
    type(*dialog, "LoginName", "nobody");
    child<QLineEdit>(*dialog, "Pword1").setFocus();
    EXPECT_EQ(lastText(), "There is no match for the login name!!");
    // The focus is put back on the name, so the operator can correct it right away.
    EXPECT_EQ(QApplication::focusWidget(), &child<QLineEdit>(*dialog, "LoginName"));

    ui::MessageBoxes::clearShown();
    // The name is still wrong, but moving to Cancel must not raise the message again, or nobody
    // could give up without being told about the name first.
    child<QPushButton>(*dialog, "CancelBtn").setFocus();
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace kvt::test
