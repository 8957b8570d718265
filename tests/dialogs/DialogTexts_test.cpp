// What each library gives the English language file: one section per dialog with its captions and
// hidden lists, as built, whatever the active language file says.

#include "DialogTest.h"

#include "database/ui/DatabaseUiTexts.h"
#include "link/ui/LinkUiTexts.h"
#include "locale/ui/LocaleUiTexts.h"
#include "logins/ui/LoginsUiTexts.h"

#include <map>

namespace kvt::test {
namespace {

// Gathers the sections of the four libraries under their names. emplace() keeps the first entry
// for a name, so a second dialog with the same section name would be dropped without notice.
std::map<std::string, FormTexts> bySection(ui::TDMod& dataModule)
{
    std::map<std::string, FormTexts> sections;
    for (auto* collect :
         {&ui::loginsUiFormTexts, &ui::localeUiFormTexts, &ui::databaseUiFormTexts, &ui::linkUiFormTexts})
        for (FormTexts& texts : collect(dataModule))
            sections.emplace(texts.section(), std::move(texts));
    // The map owns the texts, which were moved out of the collected lists, so the result does not
    // depend on those lists.
    return sections;
}

class DialogTexts : public DialogTest {};

TEST_F(DialogTexts, EveryDialogGivesItsSectionWithCaptionsAndLists)
{
    // A language file in use must not leak into the built-in texts.
    const auto translated = withLanguageFile("[OWN_PASSWORD]\nOKBtn.Caption=Gut\n[SOURCE]\nDoneBtn.Caption=Fertig\n");
    // Two of the captions expected below are overridden in this file: OKBtn would read "Gut" and
    // DoneBtn "Fertig" if the collectors took the active language.
    const auto sections = bySection(*translated);

    // Texts are compared letter for letter. Section names are used as they stand, including the
    // blank in "MODEM COMMANDS" and the mixed case of "TfrmHelp".
    const struct {
        const char* section;
        const char* key;
        const char* text;
    } cases[] = {
        {"OWN_PASSWORD", "OKBtn.Caption", "OK"},
        {"OWN_PASSWORD", "Chk4.Caption", "Overrride Outputs"},
        {"OWN_PASSWORD", "Chk24.Caption", "Alternate Realtime Format"},
        {"HEADINGS", "HdngCaption.Caption", "Change Headings"},
        {"FILEDIALOG", "DefaultsBtn.Caption", "Save as Defaults"},
        {"FILEDIALOG", "FileNameLab.Caption", "File Name"},
        {"SOURCE", "ComPrtOpt.Caption", "Communications Source"},
        {"SOURCE", "ModemLab.Caption", "Modem via COM"},
        {"SOURCE", "DoneBtn.Caption", "Done"},
        {"MODEM COMMANDS", "CarrierLab.Caption", "No Carrier"},
        {"MODEM COMMANDS", "ReturnCodesGrp.Caption", "Return Codes"},
        {"DIALING CONFIG", "AbortNoDialTone.Caption", "Abort on NO DIALTONE"},
        {"TfrmHelp", "EqualsLab.Caption", "5 sec Pause"},
        {"DIAL PROGRESS", "DialProgress.Caption", "Dial Progress"},
    };
    // The trace names the row in any failure. A missing section stops the test before the end
    // iterator is used, while a missing key yields "(missing)", which equals none of the expected
    // texts, so the remaining rows still run.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        const auto found = sections.find(c.section);
        ASSERT_NE(found, sections.end());
        EXPECT_EQ(found->second.textOr(c.key, "(missing)"), c.text);
    }

    // Lists are not captions and have their own lookup. list() may return null, so it is checked
    // before its items are counted. Positions start at 0, which makes item 11 the last of the file
    // dialog's 12.
    const FormTexts& password = sections.at("OWN_PASSWORD");
    ASSERT_NE(password.list("MList.Items"), nullptr);
    EXPECT_EQ(password.item("MList.Items", 0), "Change Own Password");
    EXPECT_EQ(password.item("MList.Items", 12), "Checking...");
    const FormTexts& fileDialog = sections.at("FILEDIALOG");
    ASSERT_NE(fileDialog.list("XFileLst.Items"), nullptr);
    EXPECT_EQ(fileDialog.list("XFileLst.Items")->items.size(), 12u);
    EXPECT_EQ(fileDialog.item("XFileLst.Items", 11), "Do you really want to change the DEFAULTS ?");
}

} // namespace
} // namespace kvt::test
