/*
 * Types into the login prompt of the main window and checks who is logged in, what the status bar
 * and message boxes say, and which controls are enabled. Each start() builds a fresh database
 * holding one login, so operators with chosen rights are appended to form->logins() after start()
 * and before they log in. Separate fixtures cover the prompt itself, a table of rights, and
 * logging off followed by the next operator.
 */
#include "MainFormFixture.h"

#include "logins/LoginTableStore.h"
#include "util/Crc16.h"

#include <QLabel>
#include <QMenu>

namespace kvt::test {
namespace {

class Login : public MainFormFixture {};

TEST_F(Login, FirstStartBuildsTheDatabaseAndWaitsAtThePrompt)
{
    start();
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "kvt16i.cf"));
    EXPECT_EQ(form->logins().size(), 1u);
    EXPECT_TRUE(form->loginPromptShown());
    EXPECT_EQ(form->focusWidget(), widget<QLineEdit>("LoginEntry"));
    EXPECT_FALSE(widget<QPushButton>("LoadBtn")->isEnabled());
    EXPECT_TRUE(widget<QPushButton>("ExBtn")->isEnabled());
    EXPECT_EQ(form->site().name, "Untitled");
}

TEST_F(Login, DefaultLoginInAnyLetterCase)
{
    for (const auto& [name, password] : {std::pair{"vizuz", "dusk"}, {"VIZUZ", "DUSK"}, {"ViZuZ", "DuSk"}}) {
        start();
        logIn(name, password);
        ASSERT_NE(form->currentLogin(), nullptr) << name;
        EXPECT_EQ(form->statusText(2), "You have logged on successfully.");
        EXPECT_FALSE(widget<QLineEdit>("LoginEntry")->isVisible());
        EXPECT_EQ(form->focusWidget(), widget<QLineEdit>("Location")) << name;
        // Called by hand so that the next start() finds no window still using the data module it
        // replaces. The framework calls it again after the test, when there is no form left to
        // close.
        TearDown();
    }
}

TEST_F(Login, PasswordFieldLowerCasesAndHoldsTenCharacters)
{
    start();
    auto* password = widget<QLineEdit>("PwordEntry");
    QTest::keyClicks(password, "ABCDEFGHIJKLMN");
    // Fourteen letters are typed; the first ten are kept, in lower case.
    EXPECT_EQ(password->text(), "abcdefghij");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

TEST_F(Login, ThreeStrikesEndTheProgram)
{
    start();
    logIn("VIZUZ", "wrong");
    EXPECT_EQ(form->statusText(2), "Incorrect Login or Password");
    EXPECT_TRUE(widget<QLineEdit>("LoginEntry")->text().isEmpty());
    logIn("VIZUZ", "wrong");
    ASSERT_TRUE(form->isVisible());
    logIn("VIZUZ", "wrong");
    EXPECT_EQ(form->currentLogin(), nullptr);
    EXPECT_FALSE(form->isVisible());
    const auto& shown = ui::MessageBoxes::shown();
    // One box for each failure. The count is exact because start() clears the boxes recorded
    // before.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].message.caption, "If at first you don't succeed...");
    EXPECT_EQ(shown[2].message.text, "Strike Three!   You're Out!");
}

TEST_F(Login, ClickOnTheEmptyPasswordFieldIsAFailedAttempt)
{
    start();
    QTest::mouseClick(widget<QLineEdit>("PwordEntry"), Qt::LeftButton);
    // Lets events posted by the click run before the status bar is read. No name was typed, so the
    // attempt cannot succeed.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusText(2), "Incorrect Login or Password");
}

// One row of the table: the rights an operator holds, and the object names that must then be
// enabled or disabled. Names in neither list are not checked.
struct OperatorCase {
    const char* name;
    std::vector<int> rights;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
};

class Operators : public MainFormFixture, public ::testing::WithParamInterface<OperatorCase> {};

TEST_P(Operators, EnableTheCommandsTheirRightsAllow)
{
    start();
    OperatorLogin login;
    login.name = "tech";
    // The login holds a hash instead of the password. The text is lower case because the password
    // field turns what is typed into lower case.
    login.passwordHash = Crc16Text("pass");
    for (const int right : GetParam().rights)
        login.Rights[static_cast<size_t>(right)] = 1;
    form->logins().append(login);
    logIn("tech", "pass");
    ASSERT_NE(form->currentLogin(), nullptr);
    for (const char* name : GetParam().enabled) {
        // The lists mix widgets and menu actions, which share no class below QObject, so the state
        // is read through the property both call "enabled".
        QObject* o = form->findChild<QObject*>(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(o->property("enabled").toBool()) << name;
    }
    for (const char* name : GetParam().disabled) {
        QObject* o = form->findChild<QObject*>(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_FALSE(o->property("enabled").toBool()) << name;
    }
}

// Each row gives one operator a few rights and checks both what they open and what stays shut. The
// two import rows belong together: right 22 alone leaves ImportItem disabled, and 13 with 22
// enables it. The last argument makes the row's name part of the test's name, so row names must be
// unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    ::testing::Values(
        OperatorCase{
            "ViewOnly", {13}, {"LoadBtn", "ConfigBtn", "LoadItem"}, {"SaveBtn", "DialBtn", "NewBtn", "Location"}},
        OperatorCase{"DialOnly", {0}, {"DialBtn", "PhNumb"}, {"LoadBtn", "ConfigBtn", "SaveBtn", "NewBtn", "Location"}},
        OperatorCase{"ChangeConfiguration",
                     {14},
                     {"LoadBtn", "NewBtn", "SaveBtn", "Location", "PhNumb"},
                     {"DialBtn", "SecCode", "DeleteItem"}},
        OperatorCase{"PanelId", {12}, {"SecCode"}, {"Location", "PhNumb"}},
        OperatorCase{"ImportNeedsLoad", {22}, {}, {"ImportItem"}},
        OperatorCase{"Import", {13, 22}, {"ImportItem"}, {"ExportItem"}},
        OperatorCase{"Logins", {18}, {"CreateNewItem", "EditExistingItem", "ChangeOwnItem"}, {"HeadingsItem"}},
        OperatorCase{"Headings", {21}, {"HeadingsItem"}, {"CreateNewItem"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Login, CommunicationsMenuFollowsRightNineteenAtLogin)
{
    start();
    logIn();
    EXPECT_TRUE(widget<QMenu>("CommsMenu")->menuAction()->isEnabled());
}

TEST_F(Login, NoLinkModeKeepsDialAndHangupDisabled)
{
    // The default login may dial when a source is there, so here it is the lack of a link that
    // keeps the buttons disabled.
    start({.simulatedSource = false});
    logIn();
    EXPECT_FALSE(widget<QPushButton>("DialBtn")->isEnabled());
    EXPECT_FALSE(widget<QPushButton>("HangBtn")->isEnabled());
    EXPECT_EQ(form->statusText(0), "None");
}

class LogOff : public MainFormFixture {
protected:
    // Adds an operator holding just the listed rights; needs start() first, which creates the form
    // and its logins.
    void addOperator(const char* name, const char* password, std::vector<int> rights)
    {
        OperatorLogin login;
        login.name = name;
        login.passwordHash = Crc16Text(password);
        for (const int right : rights)
            login.Rights[static_cast<size_t>(right)] = 1;
        form->logins().append(login);
    }
};

TEST_F(LogOff, ReturnsToThePromptForTheNextOperatorWithTheirRights)
{
    start();
    EXPECT_FALSE(action("LogOffItem")->isEnabled());
    addOperator("dialer", "pass", {0});
    logIn();
    ASSERT_TRUE(widget<QPushButton>("LoadBtn")->isEnabled());
    trigger("LogOffItem");

    EXPECT_EQ(form->currentLogin(), nullptr);
    EXPECT_TRUE(form->loginPromptShown());
    EXPECT_TRUE(widget<QLineEdit>("LoginEntry")->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), widget<QLineEdit>("LoginEntry"));
    EXPECT_EQ(form->statusText(2), "Logged off: the next operator may log in.");
    for (const char* name : {"LoadBtn", "DialBtn", "Location", "LogOffItem", "ChangeOwnItem"}) {
        QObject* o = form->findChild<QObject*>(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_FALSE(o->property("enabled").toBool()) << name;
    }
    // With nobody logged in the passwords menu is shut, while the printer setup stays open.
    EXPECT_FALSE(widget<QMenu>("PasswordsMenu")->menuAction()->isEnabled());
    EXPECT_TRUE(action("PrinterSetupItem")->isEnabled());

    logIn("dialer", "pass");
    ASSERT_NE(form->currentLogin(), nullptr);
    EXPECT_EQ(form->currentLogin()->name, "dialer");
    EXPECT_EQ(form->statusText(2), "You have logged on successfully.");
    // The new operator holds right 0 alone: dialling is open, and loading, which the previous
    // operator had, is not carried over.
    EXPECT_TRUE(widget<QPushButton>("DialBtn")->isEnabled());
    EXPECT_FALSE(widget<QPushButton>("LoadBtn")->isEnabled());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(LogOff, ThreeStrikesAtTheNewPromptEndTheProgram)
{
    start();
    // Two failures before the first login do not count against the next prompt.
    logIn("VIZUZ", "wrong");
    logIn("VIZUZ", "wrong");
    logIn();
    trigger("LogOffItem");
    logIn("VIZUZ", "wrong");
    logIn("VIZUZ", "wrong");
    // Were the two earlier failures still counted, the first one after logging off would have been
    // the third, and the window would be closed by now.
    ASSERT_TRUE(form->isVisible());
    logIn("VIZUZ", "wrong");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ui::MessageBoxes::shown().back().message.text, "Strike Three!   You're Out!");
}

TEST_F(LogOff, CancelOnTheSaveQuestionKeepsTheOperator)
{
    start();
    logIn();
    // Unsaved details make logging off ask first; Cancel must then leave the operator logged in
    // and the prompt hidden.
    form->site().detailsModified = true;
    ui::MessageBoxes::setNextAnswer(BoxButton::Cancel);
    trigger("LogOffItem");
    EXPECT_NE(form->currentLogin(), nullptr);
    EXPECT_FALSE(widget<QLineEdit>("LoginEntry")->isVisible());
    EXPECT_EQ(ui::MessageBoxes::shown().back().message.text, "Do you want to SAVE the existing data first?");
}

} // namespace
} // namespace kvt::test
