/*
 * Starts the main window with language files written to the shipped folder and checks which texts
 * it shows. The locale passed to start() picks the file, whose texts replace the built-in ones. On
 * close the texts in use are completed into kvt16.ini in the data folder, so tests that read that
 * file close and destroy the window first.
 */
#include "MainFormFixture.h"

#include "locale/IniDocument.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

namespace kvt::test {
namespace {

const std::pair<std::string, std::string> kEnglish{"ENG.INI", "[LANGUAGE]\nLCID=2057\nLong=English\nShort=ENG\n"};
// Has neither NewBtn.Caption nor Form.Caption, so the tests can see built-in texts remain beside
// the German ones.
const std::pair<std::string, std::string> kGerman{
    "DEU.INI", "[LANGUAGE]\nLCID=1031\nLong=Deutsch\nShort=DEU\n"
               "[MAIN FORM]\nExBtn.Caption=&Ende\nLoadBtn.Caption=Laden\n"
               "[MAIN FORM.MList.Items]\nCount=3\nItem0=Ohne Titel\nItem1=Angemeldet.\nItem2=Aus!\n"};

class Languages : public MainFormFixture {};

TEST_F(Languages, LocaleChoosesTheSecondLanguageFile)
{
    start({.locale = "de_DE", .shippedLanguages = {kEnglish, kGerman}});
    EXPECT_TRUE(form->windowTitle().endsWith(" [Deutsch]")) << form->windowTitle().toStdString();
    EXPECT_TRUE(form->windowTitle().startsWith("16 Voza Dudid Irezud - Evezarov"));
    EXPECT_EQ(widget<QPushButton>("ExBtn")->text(), "&Ende");
    EXPECT_EQ(widget<QPushButton>("LoadBtn")->text(), "Laden");
    // The list section replaced the whole message list: later positions have no text.
    EXPECT_EQ(form->site().name, "Ohne Titel");
    logIn();
    // Messages are found by their position in the list, counted from 0: this is Item1.
    EXPECT_EQ(form->statusText(2), "Angemeldet.");
    EXPECT_EQ(form->messageText(app::MainMessage::DataInitialised), "");
}

TEST_F(Languages, EnglishLocaleKeepsTheBuiltInTexts)
{
    start({.locale = "en_GB", .shippedLanguages = {kEnglish, kGerman}});
    EXPECT_EQ(form->windowTitle(), "16 Voza Dudid Irezud - Evezarov [English]");
    EXPECT_EQ(widget<QPushButton>("ExBtn")->text(), "E&xit");
}

TEST_F(Languages, MissingKeyKeepsTheBuiltInTextAndIsCompletedOnClose)
{
    start({.locale = "de_DE", .shippedLanguages = {kEnglish, kGerman}});
    EXPECT_EQ(widget<QPushButton>("NewBtn")->text(), "Defaults");
    form->close();
    form.reset();
    const IniDocument active = IniDocument::load(folder / "data" / "kvt16.ini");
    EXPECT_EQ(active.value("MAIN FORM", "NewBtn.Caption"), "Defaults");
    EXPECT_EQ(active.value("MAIN FORM", "ExBtn.Caption"), "&Ende");
    // Captions are completed key by key, but the list is not filled up: Count stays at the file's
    // 3.
    EXPECT_EQ(active.number("MAIN FORM.MList.Items", "Count"), 3);
}

TEST_F(Languages, CaptionsOfTheWindowAndTheDialerComeFromTheMainFormSection)
{
    const std::pair<std::string, std::string> today{
        "DEU.INI", "[LANGUAGE]\nLCID=1031\nLong=Deutsch\nShort=DEU\n"
                   "[MAIN FORM]\nForm.Caption=16 Zonen Zentrale\n[DIAL PROGRESS]\nDialProgress.Caption=Anwahl\n"};
    start({.locale = "de_DE", .shippedLanguages = {kEnglish, today}});
    EXPECT_EQ(form->windowTitle(), "16 Zonen Zentrale [Deutsch]");
    EXPECT_EQ(widget<QLabel>("Form")->text(), "16 Zonen Zentrale");
    // A file of the earlier layout still names the dial-progress dialog: dial in modem mode and
    // look at the dialog that opens.
    form->link().close();
    // The simulated device also answers for modem mode, so dialling needs no real modem.
    form->link().overridePort(LinkMode::Modem, app::RoutedSerialPort::kSimulatedDevice);
    logIn();
    widget<QLineEdit>("PhNumb")->setText("5551234");
    QString dialogName;
    QString dialogCaption;
    QTimer watch;
    // The dialog has to be found, noted and closed while the click is still being handled, since
    // its name and caption are compared right after the click returns.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = form->findChild<QDialog*>("DialProgress"); dialog != nullptr && dialog->isVisible()) {
            dialogName = dialog->objectName();
            dialogCaption = dialog->windowTitle();
            dialog->close();
        }
    });
    watch.start(10);
    click("DialBtn");
    watch.stop();
    EXPECT_EQ(dialogName, "DialProgress");
    EXPECT_EQ(dialogCaption, "Anwahl");
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    form->close();
    form.reset();
    const IniDocument active = IniDocument::load(folder / "data" / "kvt16.ini");
    // The caption read from the DIAL PROGRESS section is saved under the main form's key.
    EXPECT_EQ(active.value("MAIN FORM", "Dialer.Caption"), "Anwahl");

    // With both keys present, Dialer.Caption wins: Wahl, not Anwahl.
    const std::pair<std::string, std::string> moved{
        "DEU.INI", "[LANGUAGE]\nLCID=1031\nLong=Deutsch\nShort=DEU\n"
                   "[MAIN FORM]\nDialer.Caption=Wahl\n[DIAL PROGRESS]\nDialProgress.Caption=Anwahl\n"};
    // This start gets a new folder, so the kvt16.ini just written has no influence on it.
    start({.locale = "de_DE", .shippedLanguages = {kEnglish, moved}});
    EXPECT_EQ(form->dialerCaption(), "Wahl");
}

TEST_F(Languages, EnglishFileNamesTheDialerInTheMainFormSection)
{
    // No language file is shipped here, so both texts are the built-in ones.
    start();
    EXPECT_EQ(form->texts().text("Dialer.Caption"), "Dial Progress");
    EXPECT_EQ(form->texts().text("Form.Caption"), "16 Voza Dudid Irezud - Evezarov");
}

} // namespace
} // namespace kvt::test
