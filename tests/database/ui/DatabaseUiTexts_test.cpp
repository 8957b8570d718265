// What the file dialog gives the English language file: its captions and its list of messages, as
// built, whatever the active language file says.

#include "support/DialogTest.h"

#include "database/ui/DatabaseUiTexts.h"

namespace kvt::test {
namespace {

class DatabaseUiTexts : public DialogTest {};

TEST_F(DatabaseUiTexts, TheFileDialogGivesItsSectionWithCaptionsAndMessages)
{
    const auto sections = builtInSections(&ui::databaseUiFormTexts, "[FILEDIALOG]\nFileNameLab.Caption=Dateiname\n");
    expectTexts(sections, {
                              {"FILEDIALOG", "DefaultsBtn.Caption", "Save as Defaults"},
                              {"FILEDIALOG", "FileNameLab.Caption", "File Name"},
                          });

    const FormTexts& fileDialog = sections.at("FILEDIALOG");
    ASSERT_NE(fileDialog.list("XFileLst.Items"), nullptr);
    EXPECT_EQ(fileDialog.list("XFileLst.Items")->items.size(), 12u);
    EXPECT_EQ(fileDialog.item("XFileLst.Items", 11), "Do you really want to change the DEFAULTS ?");
}

} // namespace
} // namespace kvt::test
