// The login editor's message list by position: the built-in order, and a language's list that
// replaces the texts item by item (a shortened list leaves the later texts empty).

#include "logins/PasswordDialogList.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

TEST(PasswordDialogList, BuiltInOrder)
{
    const std::vector<std::string> expected{
        "Change Own Password",
        "Create New Password",
        "Edit Existing Password",
        "There must be an entry for the login name!!",
        "Invalid Login...",
        "There is no match for the login name!!",
        "Non Matching Login...",
        "There must be an entry for the passwords.",
        "Invalid Password...",
        "The two password entries must be the same.",
        "Invalid Compare...",
        "Are you sure you want to DELETE this login ?",
        "Checking...",
    };
    EXPECT_EQ(passwordDialogList(), expected);
}

TEST(PasswordDialogList, ALanguagesListReplacesTheTextsByPosition)
{
    std::vector<std::string> items = passwordDialogList();
    items[1] = "Neues Passwort";
    items[9] = "Die Passwoerter sind verschieden.";
    const PasswordDialogTexts texts = passwordDialogTexts(items);
    EXPECT_EQ(texts.captions[1], "Neues Passwort");
    EXPECT_EQ(texts.mismatch, "Die Passwoerter sind verschieden.");
    EXPECT_EQ(texts.mismatchCaption, "Invalid Compare...");

    const PasswordDialogTexts shortened = passwordDialogTexts({"A", "B", "C"});
    EXPECT_EQ(shortened.captions[2], "C");
    EXPECT_EQ(shortened.noName, "");
    EXPECT_EQ(shortened.reallyDeleteCaption, "");
}

} // namespace
} // namespace kvt::test
