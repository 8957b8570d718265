/*
 * Checks the order in which movedText looks for a text whose place in the language file has
 * changed: the new place, then the old one, then the built-in wording.
 */
#include "locale/MovedText.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

TEST(MovedText, NewPlaceThenOldPlaceThenBuiltIn)
{
    const TextPlace place{"MAIN FORM", "Dialer.Caption"};
    const TextPlace oldPlace{"DIAL PROGRESS", "DialProgress.Caption"};
    struct Case {
        const char* file;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"[DIAL PROGRESS]\nDialProgress.Caption=Anwahl\n", "Anwahl"},
             {"[MAIN FORM]\nDialer.Caption=Wahl\n[DIAL PROGRESS]\nDialProgress.Caption=Anwahl\n", "Wahl"},
             // An empty text is a text: the file means it.
             {"[MAIN FORM]\nDialer.Caption=\n[DIAL PROGRESS]\nDialProgress.Caption=Anwahl\n", ""},
             {"[MAIN FORM]\nClkBtn.Caption=Uhr\n", "Dial Progress"},
         }) {
        const IniDocument document = IniDocument::fromText(c.file);
        // The callback refers to this pass's document, so it must not be kept beyond the pass. The
        // last row has neither place and gets the built-in text.
        const auto restore = [&document](FormTexts& texts) { texts.restoreFrom(document); };
        EXPECT_EQ(movedText(restore, place, oldPlace, "Dial Progress"), c.expected) << c.file;
    }
}

} // namespace
} // namespace kvt
