// The Modem and Dialler dialogs: what Done hands over is what the link stores, "Default" shows the
// defaults, and a number that is not one keeps the Dialler dialog open with the conversion error.

#include "FakePort.h"
#include "support/DialogTest.h"

#include "link/PanelLink.h"
#include "link/ui/TDialerParametersForm.h"
#include "link/ui/TModemForm.h"
#include "link/ui/TfrmHelp.h"
#include "util/MemorySettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvt::test {
namespace {

class LinkSettingsDialogs : public DialogTest {
protected:
    // Replaces a field's text by key events, as a user would. Selecting everything first makes the
    // first key overwrite the old text, and typing keeps the field's length limit in force, which
    // setting the text from code need not do.
    static void retype(QWidget& window, const char* field, const QString& text)
    {
        auto& edit = child<QLineEdit>(window, field);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    // A click on the box itself: the empty space a layout gives a check box does not toggle it.
    static void tick(QWidget& window, const char* name)
    {
        auto& box = child<QCheckBox>(window, name);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    }

    // Declaration order matters: port and store are built before the link that is given them, and
    // destroyed after it.
    FakePort port;
    MemorySettingsStore store;
    PanelLink link{port, store};
};

TEST_F(LinkSettingsDialogs, ModemDoneStoresTrimmedFields)
{
    ModemInfo current = defaultModemInfo();
    // These two differ from the values expected at the end (true and 300), so the test shows that
    // Done and changeModemInfo() do not carry them over.
    current.lockDte = false;
    current.defaultBaud = 2400;
    ui::TModemForm dialog(dataModule, current);
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Modem Information");
    EXPECT_EQ(child<QLineEdit>(dialog, "Hangup").text(), "+++~~~ATH0^M");

    // The blanks at both ends must go. The ^M is typed as two characters, a caret and an M, and is
    // stored in that form.
    retype(dialog, "InitCmd", "  AT&F^M ");
    retype(dialog, "Busy", "LINE BUSY");
    QTest::mouseClick(&child<QPushButton>(dialog, "DoneBtn"), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting the dialog only makes the values available through modemInfo(); handing them to
    // the link, which writes the store, is the caller's step.
    link.changeModemInfo(dialog.modemInfo());

    const ModemInfo stored = readModemKey(store);
    EXPECT_EQ(stored.initCmd, "AT&F^M");
    EXPECT_EQ(stored.busyMsg, "LINE BUSY");
    // Not retyped, so it must come through with the value the dialog was opened with.
    EXPECT_EQ(stored.dialCmd, "ATDT");
    EXPECT_TRUE(stored.lockDte);
    EXPECT_EQ(stored.defaultBaud, 300);
}

TEST_F(LinkSettingsDialogs, ModemEnterKeepsWhatWasTypedWhereverTheFocusHasBeen)
{
    // Enter in a field is Done, also after the focus has passed through Default and Cancel.
    for (const char* visited : {"", "DefaultBtn", "CancelBtn"}) {
        SCOPED_TRACE(visited);
        ui::TModemForm dialog(dataModule, defaultModemInfo());
        showActive(dialog);
        // The empty name is the plain case, with no detour over a button before typing.
        if (*visited != '\0')
            child<QPushButton>(dialog, visited).setFocus();
        retype(dialog, "Busy", "LINE BUSY");
        // Return goes to the field, so what happens depends on which button the dialog treats as
        // its default.
        QTest::keyClick(&child<QLineEdit>(dialog, "Busy"), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.modemInfo().busyMsg, "LINE BUSY");
        // Qt can make an auto-default button the default one while it has the focus. If that stuck
        // to Default or Cancel, Enter would reset or discard what was typed.
        for (const char* other : {"DefaultBtn", "CancelBtn"})
            EXPECT_FALSE(child<QPushButton>(dialog, other).isDefault()) << other;
    }
}

TEST_F(LinkSettingsDialogs, ModemFieldsTakeNoMoreThanTheirLength)
{
    ui::TModemForm dialog(dataModule, defaultModemInfo());
    // The typed lengths, 300 and 30, must stay above the two limits; with a larger limit the sizes
    // below would be those of the typed text and the comparison would fail.
    retype(dialog, "Config", QString(300, 'S'));
    retype(dialog, "Ring", QString(30, 'R'));
    const ModemInfo info = dialog.modemInfo();
    EXPECT_EQ(info.configCmd.size(), kModemConfigLength);
    EXPECT_EQ(info.ringMsg.size(), kModemResponseLength);
}

TEST_F(LinkSettingsDialogs, ModemDefaultShowsTheDefaultsWithoutStoring)
{
    ModemInfo current = defaultModemInfo();
    // Any dial command other than the default would do; it makes the change to ATDT visible.
    current.dialCmd = "ATDP";
    ui::TModemForm dialog(dataModule, current);
    showActive(dialog);
    QTest::mouseClick(&child<QPushButton>(dialog, "DefaultBtn"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(dialog, "DialCmd").text(), "ATDT");
    EXPECT_TRUE(dialog.isVisible());
    // Default only refills the fields. The dialog stays open, and nothing is written as long as no
    // one passes its values to the link.
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(LinkSettingsDialogs, DiallerDoneStoresNumbersAndAbortOptions)
{
    ui::TDialerParametersForm dialog(dataModule, DialerSettings{});
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Dialling Options");
    EXPECT_EQ(child<QLineEdit>(dialog, "MaxRetries").text(), "10");
    EXPECT_TRUE(child<QCheckBox>(dialog, "AbortNoDialTone").isChecked());

    retype(dialog, "MaxRetries", "3");
    retype(dialog, "RetryWait", "20");
    // A click toggles the box, so the options expected below depend on the state each box starts
    // in. A change to the defaults in DialerSettings changes them too.
    tick(dialog, "AbortBusy");
    tick(dialog, "AbortError");
    QTest::mouseClick(&child<QPushButton>(dialog, "DoneBtn"), Qt::LeftButton);
    // An assertion that ends the test: the settings of a dialog that was not accepted should not
    // reach the link.
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    link.changeDialerSettings(dialog.settings());

    const DialerSettings stored = readDialerKey(store);
    EXPECT_EQ(stored.maxDialTries, 3);
    EXPECT_EQ(stored.retryWaitSeconds, 20);
    EXPECT_EQ(stored.abortOn, (AbortOptions{false, true, false, true, false}));
}

TEST_F(LinkSettingsDialogs, DiallerRefusesAnEntryThatIsNotANumber)
{
    ui::TDialerParametersForm dialog(dataModule, DialerSettings{});
    showActive(dialog);
    // Starts with a valid number, so a conversion that stops at the first wrong character would
    // take it as 5. The whole entry must be refused.
    retype(dialog, "RetryWait", "5s");
    QTest::mouseClick(&child<QPushButton>(dialog, "DoneBtn"), Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    // Must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back().message.caption, "Error");
    EXPECT_NE(lastText().find("'5s'"), std::string::npos) << lastText();
    // A refused entry leaves the result as it was when the dialog opened, with no field taken over
    // in part.
    EXPECT_EQ(dialog.settings(), DialerSettings{});
}

TEST_F(LinkSettingsDialogs, HelpListsTheDialCharactersInTheCurrentLanguage)
{
    ui::TfrmHelp english(dataModule);
    showActive(english);
    EXPECT_EQ(child<QLabel>(english, "WaitLab").text(), "Wait for second dial tone");
    QTest::mouseClick(&child<QPushButton>(english, "CloseBtn"), Qt::LeftButton);
    EXPECT_FALSE(english.isVisible());

    // Only DashLab is translated. HashLab, which the file does not have, must fall back to its
    // built-in English text.
    const auto translated = withLanguageFile("[TfrmHelp]\nDashLab.Caption=2,5 s Pause\n");
    ui::TfrmHelp help(*translated);
    showActive(help);
    EXPECT_EQ(child<QLabel>(help, "DashLab").text(), "2,5 s Pause");
    EXPECT_EQ(child<QLabel>(help, "HashLab").text(), "Send # Character");
}

} // namespace
} // namespace kvt::test
