// The Linux stand-ins for what only Windows has: message boxes answered from the environment,
// and the locale's Windows language abbreviation.
#include "PosixLocaleAbbreviation.h"
#include "ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace setupaid {
namespace {

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old text is copied into a string before setenv runs, because the pointer getenv
        // returns may stop being valid once the variable changes.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // The last argument asks for overwriting; with 0, a value already in the environment would
        // win and the test would run on that.
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        // An unset variable and one set to an empty text are kept apart: only the first leaves
        // old_ without a value, so only it ends in unsetenv.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would put the old value back a second time, possibly after other code had changed the
    // variable again.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; string literals and
    // constants do.
    const char* name_;
    std::optional<std::string> old_;
};

struct AnswerCase {
    // No value means that nothing was scripted, which is a separate case from an empty text.
    std::optional<std::string> scripted;
    MessageButtons buttons;
    MessageAnswer answer;
};

class ScriptedAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ScriptedAnswerTest, TakesScriptedAnswerOrSafeDefault) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(ScriptedMessageBox::answer(c.scripted, c.buttons), c.answer);
}

// An answer counts only if the box has that button, whatever its letter case; otherwise the
// default applies, which is No for YesNo and Ok for the other two. So "ok" on a YesNo box gives
// No, and "yes please" gives No because the whole text has to match.
INSTANTIATE_TEST_SUITE_P(
    Answers,
    ScriptedAnswerTest,
    ::testing::Values(AnswerCase{std::nullopt, MessageButtons::YesNo, MessageAnswer::No},
                      AnswerCase{std::nullopt, MessageButtons::OkCancel, MessageAnswer::Ok},
                      AnswerCase{std::nullopt, MessageButtons::Ok, MessageAnswer::Ok},
                      AnswerCase{"yes", MessageButtons::YesNo, MessageAnswer::Yes},
                      AnswerCase{"Yes", MessageButtons::YesNo, MessageAnswer::Yes},
                      AnswerCase{"no", MessageButtons::YesNo, MessageAnswer::No},
                      AnswerCase{"cancel", MessageButtons::OkCancel, MessageAnswer::Cancel},
                      AnswerCase{"ok", MessageButtons::OkCancel, MessageAnswer::Ok},
                      AnswerCase{"ok", MessageButtons::YesNo, MessageAnswer::No},
                      AnswerCase{"yes", MessageButtons::OkCancel, MessageAnswer::Ok},
                      AnswerCase{"cancel", MessageButtons::Ok, MessageAnswer::Ok},
                      AnswerCase{"", MessageButtons::YesNo, MessageAnswer::No},
                      AnswerCase{"yes please", MessageButtons::YesNo, MessageAnswer::No}));

TEST(ScriptedMessageBox, WritesBoxAndChosenAnswer) {
    std::ostringstream out;
    {
        const ScopedVariable answer(ScriptedMessageBox::AnswerVariable, "yes");
        ScriptedMessageBox::show(out, "Setup", "Overwrite?", MessageButtons::YesNo);
    }
    EXPECT_EQ(out.str(), "[Setup] Overwrite?\n[Yes/No] -> Yes (from SETUPAID_ANSWER)\n");
    out.str("");
    // The inner scope has just put back whatever the caller's environment held, so the variable is
    // cleared here to reach the default branch on every machine.
    unsetenv(ScriptedMessageBox::AnswerVariable);

    ScriptedMessageBox::show(out, "Setup", "Overwrite?", MessageButtons::YesNo);

    EXPECT_EQ(out.str(),
              "[Setup] Overwrite?\n[Yes/No] -> No (default; set SETUPAID_ANSWER to choose)\n");
}

struct LocaleCase {
    const char* locale;
    const char* abbreviation;
};

class LocaleAbbreviationTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleAbbreviationTest, GivesWindowsAbbreviatedLanguageName) {
    EXPECT_EQ(posixLocaleAbbreviation(GetParam().locale), GetParam().abbreviation);
}

// The encoding after the dot and the modifier after the @ play no part: "de_DE@euro" gives DEU.
// The country can matter, as de_AT gives DEA, while en_IN shares ENU with the United States. C and
// POSIX count as ENU, and an unknown or empty locale gives an empty text.
INSTANTIATE_TEST_SUITE_P(Locales,
                         LocaleAbbreviationTest,
                         ::testing::Values(LocaleCase{"en_GB.UTF-8", "ENG"},
                                           LocaleCase{"en_US.UTF-8", "ENU"},
                                           LocaleCase{"en_IN", "ENU"},
                                           LocaleCase{"de_DE@euro", "DEU"},
                                           LocaleCase{"de_AT.UTF-8", "DEA"},
                                           LocaleCase{"he_IL.UTF-8", "HEB"},
                                           LocaleCase{"el_GR.UTF-8", "ELL"},
                                           LocaleCase{"C.UTF-8", "ENU"},
                                           LocaleCase{"POSIX", "ENU"},
                                           LocaleCase{"xx_YY", ""},
                                           LocaleCase{"", ""}));

TEST(EnvironmentLocale, SetupAidLocaleOverridesLocale) {
    // LC_ALL stays set for the whole test, so the second expectation has a known locale to fall
    // back on.
    const ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
    {
        // The override holds an abbreviation, not a locale name, and comes back as it stands.
        const ScopedVariable forced("SETUPAID_LOCALE", "HEB");
        EXPECT_EQ(environmentLocaleAbbreviation(), "HEB");
    }
    unsetenv("SETUPAID_LOCALE");
    EXPECT_EQ(environmentLocaleAbbreviation(), "DEU");
}

}  // namespace
}  // namespace setupaid
