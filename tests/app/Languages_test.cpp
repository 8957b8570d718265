#include "MainFormFixture.h"

#include "locale/IniDocument.h"

#include <QLabel>

namespace kvt::test {
namespace {

const std::pair<std::string, std::string> kEnglish{"ENG.INI", "[LANGUAGE]\nLCID=2057\nLong=English\nShort=ENG\n"};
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
    EXPECT_EQ(active.number("MAIN FORM.MList.Items", "Count"), 3);
}

} // namespace
} // namespace kvt::test
