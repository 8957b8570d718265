// The login editor's rules: its three modes, the validation messages, the rights a login may
// grant, renaming, deleting (never oneself) and the save after every close.

#include "../database/ScriptedQuestions.h"
#include "LoginTableBytes.h"

#include "logins/TfrmPasswordModel.h"
#include "util/Crc16.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

// Sets only the listed flags to 1; the others keep what a new OperatorLogin holds. The password is
// stored as its hash, never as text.
OperatorLogin login(const std::string& name, const std::string& password, std::initializer_list<Right> rights)
{
    OperatorLogin record;
    record.name = name;
    record.passwordHash = passwordHash(password);
    for (const Right right : rights)
        record.Rights[indexOf(right)] = 1;
    return record;
}

class LoginEditor : public ::testing::Test {
protected:
    // Fills positions 0 to 2 with boss, Clerk and CLERK. The last two differ only in letter case,
    // which lets the tests show which one a lookup picks. The operator's address is taken before
    // two more appends, so the table has to keep its entries in place as it grows.
    LoginEditor()
    {
        // The operator may manage logins, change configurations and communicate, nothing more.
        operatorLogin = &table.append(login(
            "boss", "boss", {Right::CreateModifyLogins, Right::ChangeConfiguration, Right::InitiateCommunications}));
        table.append(login("Clerk", "clerk", {Right::DeleteConfiguration, Right::ChangeConfiguration}));
        table.append(login("CLERK", "other", {Right::PrintEvents}));
    }

    // Returns a model that is already running in the given mode. It works on the fixture's own
    // table and operator, and its save callback only counts, so a test sees edits directly in the
    // table and the number of saves in saves.
    TfrmPasswordModel editor(PasswordDialogMode mode)
    {
        TfrmPasswordModel model(table, *operatorLogin, questions, [this](const LoginTable&) { ++saves; });
        model.execute(mode);
        return model;
    }

    // Position in table order, counted from 0; n must be below table.size(), as nothing checks it
    // here.
    const OperatorLogin& nth(std::size_t n) { return *std::next(table.logins().begin(), static_cast<long>(n)); }

    LoginTable table;
    OperatorLogin* operatorLogin = nullptr;
    ScriptedQuestions questions;
    int saves = 0;
};

TEST_F(LoginEditor, ChangeOwnSetsOnlyTheOperatorsHash)
{
    TfrmPasswordModel model = editor(PasswordDialogMode::ChangeOwn);
    EXPECT_EQ(model.caption(), "Change Own Password");
    EXPECT_FALSE(model.nameShown());
    EXPECT_FALSE(model.nameEnabled());
    EXPECT_EQ(model.name(), "boss");
    model.setPasswords("New Pass", "newpass"); // blanks and case do not count
    const auto result = model.ok();
    EXPECT_EQ(result.close, PasswordDialogClose::Accepted);
    EXPECT_EQ(operatorLogin->passwordHash, passwordHash("newpass"));
    // Only the operator's record may change; Clerk stands for the others.
    EXPECT_EQ(nth(1).passwordHash, passwordHash("clerk"));
    EXPECT_EQ(saves, 1);
}

TEST_F(LoginEditor, ValidationMessagesKeepTheDialogOpen)
{
    const UserMessage noName{"Invalid Login...", "There must be an entry for the login name!!", MessageIcon::Stop};
    const UserMessage noMatch{"Non Matching Login...", "There is no match for the login name!!", MessageIcon::Stop};
    const UserMessage noPasswords{"Invalid Password...", "There must be an entry for the passwords.",
                                  MessageIcon::Stop};
    const UserMessage mismatch{"Invalid Compare...", "The two password entries must be the same.", MessageIcon::Stop};
    // The inputs also fix the order of the checks. A name of three blanks counts as no name, and
    // "" against "a" is reported as a missing password although the two differ as well, so the
    // comparison comes last.
    const struct {
        PasswordDialogMode mode;
        const char* name;
        const char* first;
        const char* second;
        UserMessage error;
    } cases[] = {
        {PasswordDialogMode::CreateNew, "   ", "a", "a", noName},
        {PasswordDialogMode::EditExisting, "nobody", "a", "a", noMatch},
        {PasswordDialogMode::CreateNew, "new", "", "a", noPasswords},
        {PasswordDialogMode::EditExisting, "clerk", "a", "", noPasswords},
        {PasswordDialogMode::CreateNew, "new", "abc", "abd", mismatch},
        {PasswordDialogMode::ChangeOwn, "", "abc", "xyz", mismatch},
    };
    for (const auto& c : cases) {
        TfrmPasswordModel model = editor(c.mode);
        // ChangeOwn works on the operator's own name, so there is no name to enter.
        if (c.mode != PasswordDialogMode::ChangeOwn)
            model.setName(c.name);
        model.setPasswords(c.first, c.second);
        const auto result = model.ok();
        EXPECT_EQ(result.close, PasswordDialogClose::StayOpen) << c.name;
        ASSERT_TRUE(result.error) << c.name;
        EXPECT_EQ(*result.error, c.error) << c.name;
    }
    // Six failed attempts leave the three logins alone. Each model is also destroyed while still
    // open, and that must not count as a close that saves.
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(saves, 0);
}

TEST_F(LoginEditor, CreateNewGrantsOnlyRightsTheOperatorHolds)
{
    TfrmPasswordModel model = editor(PasswordDialogMode::CreateNew);
    EXPECT_EQ(model.caption(), "Create New Password");
    EXPECT_FALSE(model.checkBox(14).enabled); // nothing can be ticked before the name is validated
    // The blanks around the name are to be trimmed, and the trimmed name is already taken by the
    // login at position 2.
    model.setName("  CLERK  ");
    // A false result means there is no error message, so in this mode a name already in use
    // passes. Validating is also what makes the boxes available.
    EXPECT_FALSE(model.validateName());
    // Tries to tick every named right. Only boxes the operator may grant accept it: 14 takes the
    // tick, while 15 is disabled and ignores it.
    for (std::size_t n = 0; n < kNamedRightCount; ++n) {
        EXPECT_FALSE(model.checkBox(n).checked) << n;
        model.setChecked(n, true);
    }
    EXPECT_TRUE(model.checkBox(14).enabled);
    EXPECT_FALSE(model.checkBox(15).enabled); // "Delete Configuration": the operator lacks it
    EXPECT_FALSE(model.checkBox(15).checked);
    EXPECT_FALSE(model.checkBox(24).enabled);
    model.setPasswords("pw", "pw");
    EXPECT_EQ(model.ok().close, PasswordDialogClose::Accepted);

    // A second login of an existing name is allowed; it goes at the end.
    ASSERT_EQ(table.size(), 4u);
    const OperatorLogin& created = nth(3);
    EXPECT_EQ(created.name, "CLERK");
    EXPECT_EQ(created.passwordHash, passwordHash("pw"));
    RightsFlags expected{};
    for (const Right right : {Right::CreateModifyLogins, Right::ChangeConfiguration, Right::InitiateCommunications})
        expected[indexOf(right)] = 1;
    // Compares the whole set of flags, so one right too many fails as surely as a missing one.
    EXPECT_EQ(created.Rights, expected);
    EXPECT_EQ(saves, 1);
}

// Searches without regard to letter case and takes the first hit: "clerk" fits both Clerk at 1 and
// CLERK at 2, and position 1 wins.
TEST_F(LoginEditor, EditExistingFindsTheFirstOfThatNameAndDropsRightsTheEditorLacks)
{
    TfrmPasswordModel model = editor(PasswordDialogMode::EditExisting);
    EXPECT_EQ(model.caption(), "Edit Existing Password");
    model.setName("clerk");
    EXPECT_FALSE(model.validateName());
    // Compares addresses, not contents: the model must point at the table's own record, since OK
    // writes into it.
    ASSERT_EQ(model.foundLogin(), &nth(1));
    EXPECT_TRUE(model.checkBox(14).checked);
    EXPECT_FALSE(model.checkBox(15).checked); // held by Clerk, not by the editor: dropped
    EXPECT_FALSE(model.checkBox(15).enabled);
    EXPECT_TRUE(model.deleteShown());

    // Later edits of the name rename the found login instead of finding another.
    model.setName("Clerk Two");
    // Box 0 is InitiateCommunications, which Clerk did not hold but the editor does, so it may be
    // added.
    model.setChecked(0, true);
    model.setPasswords("x", "x");
    EXPECT_EQ(model.ok().close, PasswordDialogClose::Accepted);
    EXPECT_EQ(nth(1).name, "Clerk Two");
    EXPECT_EQ(nth(1).passwordHash, passwordHash("x"));
    EXPECT_TRUE(nth(1).has(Right::InitiateCommunications));
    EXPECT_TRUE(nth(1).has(Right::ChangeConfiguration));
    // Nobody unticked this right. Saving alone removes it, because the editor does not hold it;
    // ChangeConfiguration survives because both hold it.
    EXPECT_FALSE(nth(1).has(Right::DeleteConfiguration));
    // The login with the similar name must be left out of the rename.
    EXPECT_EQ(nth(2).name, "CLERK");
}

TEST_F(LoginEditor, NamesAreCutToTheField)
{
    TfrmPasswordModel model = editor(PasswordDialogMode::CreateNew);
    model.setName(std::string(30, 'n'));
    // 30 characters go in and 20 remain; the cut already shows in name(), before any OK.
    EXPECT_EQ(model.name().size(), 20u);
}

// Gives the operator every flag, 24 included, and lets him edit his own record. Holding the right
// is not enough: the box stays clear, ticking it has no effect, and OK turns the stored 1 back
// into 0.
TEST_F(LoginEditor, RightTwentyFourIsNeverGranted)
{
    operatorLogin->Rights.fill(1);
    TfrmPasswordModel model = editor(PasswordDialogMode::EditExisting);
    model.setName("boss");
    EXPECT_FALSE(model.validateName());
    EXPECT_FALSE(model.checkBox(24).checked);
    model.setChecked(24, true);
    // OK needs passwords in this mode too, even when only the rights are of interest; entering
    // "boss" again leaves the same hash.
    model.setPasswords("boss", "boss");
    model.ok();
    EXPECT_FALSE(operatorLogin->has(Right::AlternateRealtimeFormat));
}

TEST_F(LoginEditor, DeleteAsksAndNeverRemovesTheOperator)
{
    {
        TfrmPasswordModel own = editor(PasswordDialogMode::EditExisting);
        own.setName("BOSS");
        EXPECT_FALSE(own.validateName());
        EXPECT_FALSE(own.deleteShown());
        // Hiding the button is not the only guard: a direct call is refused too, and without
        // asking a question.
        EXPECT_EQ(own.deleteLogin(), PasswordDialogClose::StayOpen);
        EXPECT_TRUE(questions.asked.empty());
    }
    TfrmPasswordModel model = editor(PasswordDialogMode::EditExisting);
    model.setName("clerk");
    model.validateName();
    // The answer has to be queued first, because deleteLogin() asks and acts on the reply within
    // the same call.
    questions.willAnswer(Answer::No);
    EXPECT_EQ(model.deleteLogin(), PasswordDialogClose::StayOpen);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(questions.asked.back().question,
              (UserMessage{"Checking...", "Are you sure you want to DELETE this login ?", MessageIcon::Question}));
    EXPECT_EQ(questions.asked.back().buttons, QuestionButtons::YesNo);
    questions.willAnswer(Answer::Yes);
    // A confirmed delete closes as Cancelled, not Accepted: the login is gone, so there are no
    // fields to store.
    EXPECT_EQ(model.deleteLogin(), PasswordDialogClose::Cancelled);
    ASSERT_EQ(table.size(), 2u);
    // CLERK moves up from position 2 to 1, which shows that the first match was removed and not
    // its near namesake.
    EXPECT_EQ(nth(1).name, "CLERK");
    // The refused delete kept the dialog open and saved nothing, so the only save comes from the
    // confirmed one.
    EXPECT_EQ(saves, 1);
}

// No login is added although name and passwords were valid, yet the close still runs the save
// callback once.
TEST_F(LoginEditor, CancelChangesNothingButStillSaves)
{
    TfrmPasswordModel model = editor(PasswordDialogMode::CreateNew);
    model.setName("someone");
    model.setPasswords("a", "a");
    EXPECT_EQ(model.cancel(), PasswordDialogClose::Cancelled);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace kvt::test
