// What the logins' dialogs give the English language file: one section per dialog with its
// captions and hidden lists, as built, whatever the active language file says.

#include "support/DialogTest.h"

#include "logins/ui/LoginsUiTexts.h"

namespace kvt::test {
namespace {

class LoginsUiTexts : public DialogTest {};

TEST_F(LoginsUiTexts, EveryDialogGivesItsSectionWithCaptionsAndLists)
{
    const auto sections = builtInSections(&ui::loginsUiFormTexts,
                                          "[OWN_PASSWORD]\nOKBtn.Caption=Gut\n[HEADINGS]\nHdngCaption.Caption=Titel\n");
    expectTexts(sections, {
                              {"OWN_PASSWORD", "OKBtn.Caption", "OK"},
                              {"OWN_PASSWORD", "Chk4.Caption", "Overrride Outputs"},
                              {"OWN_PASSWORD", "Chk24.Caption", "Alternate Realtime Format"},
                              {"HEADINGS", "HdngCaption.Caption", "Change Headings"},
                          });

    const FormTexts& password = sections.at("OWN_PASSWORD");
    ASSERT_NE(password.list("MList.Items"), nullptr);
    EXPECT_EQ(password.item("MList.Items", 0), "Change Own Password");
    EXPECT_EQ(password.item("MList.Items", 12), "Checking...");
}

} // namespace
} // namespace kvt::test
