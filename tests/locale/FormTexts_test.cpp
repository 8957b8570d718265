/*
 * Checks how a form's built-in texts and a language file are merged, in both directions. Each test
 * starts from the texts of mainForm(), lets restoreFrom() take over what the file has and, where
 * writing is tested, puts the result back with writeTo(). Single texts merge key by key, but a
 * list is replaced as a whole or not at all, depending on its Count. Restoring has to come before
 * writing back, or the built-in texts would overwrite the translations in the document.
 */
#include "locale/FormTexts.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

FormTexts mainForm()
{
    FormTexts texts("MAIN FORM");
    texts.set("ClkBtn.Caption", "Synch Clock");
    texts.set("LoginLab.Caption", "Login Name");
    texts.setList("MList.Items", {"Untitled", "You have logged on successfully.", "Strike Three!   You're Out!"});
    return texts;
}

TEST(FormTexts, LanguageFileReplacesOnlyTheKeysItHas)
{
    FormTexts texts = mainForm();
    // The key is in lower case and has blanks around its value: keys match without regard to case,
    // and values are trimmed. Other.Caption is unknown to the form and must not be added to it.
    texts.restoreFrom(IniDocument::fromText("[MAIN FORM]\nclkbtn.caption = Uhr stellen \nOther.Caption=x\n"));
    EXPECT_EQ(texts.text("ClkBtn.Caption"), "Uhr stellen");
    EXPECT_EQ(texts.text("LoginLab.Caption"), "Login Name");
    EXPECT_FALSE(texts.text("Other.Caption"));
}

TEST(FormTexts, ListSectionWithCountReplacesTheWholeList)
{
    FormTexts texts = mainForm();
    texts.restoreFrom(IniDocument::fromText("[MAIN FORM.MList.Items]\nCount=2\nItem0=Ohne Titel\nItem1=Ok\n"));
    EXPECT_EQ(texts.list("MList.Items")->items, (std::vector<std::string>{"Ohne Titel", "Ok"}));
    // Index 2 had a built-in text, but the list now ends at 1. Reading past the end gives an empty
    // text and does not fall back to the old item.
    EXPECT_EQ(texts.item("MList.Items", 2), "");
}

TEST(FormTexts, ListSectionWithoutCountKeepsTheBuiltInList)
{
    // No Count, a Count of zero and a Count that is not a number are treated alike: Item0=X is
    // ignored, and all three built-in items stay.
    for (const char* section : {"[MAIN FORM.MList.Items]\nItem0=X\n", "[MAIN FORM.MList.Items]\nCount=0\nItem0=X\n",
                                "[MAIN FORM.MList.Items]\nCount=many\nItem0=X\n"}) {
        FormTexts texts = mainForm();
        texts.restoreFrom(IniDocument::fromText(section));
        EXPECT_EQ(texts.item("MList.Items", 0), "Untitled") << section;
        EXPECT_EQ(texts.list("MList.Items")->items.size(), 3u) << section;
    }
}

TEST(FormTexts, WrittenBackTextsReadAgainAsTheyWere)
{
    // Count promises five items, but only Item4 is there. The list still gets five entries, so
    // Item4 keeps its index.
    IniDocument document = IniDocument::fromText("[MAIN FORM]\nClkBtn.Caption=Uhr\n[MAIN FORM.MList.Items]\n"
                                                 "Count=5\nItem4=stale\n");
    FormTexts texts = mainForm();
    texts.restoreFrom(document);
    texts.writeTo(document);

    FormTexts again = mainForm();
    // Differs from both the built-in text and the file, so reading Uhr below proves that it came
    // from the written document.
    again.set("ClkBtn.Caption", "changed");
    again.restoreFrom(IniDocument::fromText(document.text()));
    EXPECT_EQ(again.text("ClkBtn.Caption"), "Uhr");
    EXPECT_EQ(again.text("LoginLab.Caption"), "Login Name");
    EXPECT_EQ(again.list("MList.Items")->items.size(), 5u);
    EXPECT_EQ(document.number("MAIN FORM.MList.Items", "Count"), 5);
}

TEST(FormTexts, MissingKeyIsCompletedOnWriteBack)
{
    IniDocument document = IniDocument::fromText("[MAIN FORM]\nClkBtn.Caption=Uhr\n");
    FormTexts texts = mainForm();
    texts.restoreFrom(document);
    texts.writeTo(document);
    EXPECT_EQ(document.value("MAIN FORM", "LoginLab.Caption"), "Login Name");
    EXPECT_EQ(document.value("MAIN FORM", "ClkBtn.Caption"), "Uhr");
    // The file had no section for the list at all, so writing back creates it. The run of blanks
    // inside the text is kept.
    EXPECT_EQ(document.value("MAIN FORM.MList.Items", "Item2"), "Strike Three!   You're Out!");
}

// A language file needs writing back only when a form's texts add or change something in it.
TEST(FormTexts, WritingBackMarksTheDocumentModifiedOnlyWhenItChanges)
{
    const struct {
        const char* name;
        std::string file;
        // Whether the first writeTo() must change the document. The blank after Uhr is no change,
        // while Item3 beyond a Count of 3 is, because writing removes it. A list with Count=1 is
        // valid as it stands and is not filled up to the three built-in items.
        bool modified;
    } cases[] = {
        {"complete",
         "[MAIN FORM]\nClkBtn.Caption=Uhr \nLoginLab.Caption=Login Name\n[MAIN FORM.MList.Items]\nCount=3\n"
         "Item0=Untitled\nItem1=You have logged on successfully.\nItem2=Strike Three!   You're Out!\n",
         false},
        {"a key missing", "[MAIN FORM]\nClkBtn.Caption=Uhr\n", true},
        {"a stale list item",
         "[MAIN FORM]\nClkBtn.Caption=Uhr\nLoginLab.Caption=Login Name\n[MAIN FORM.MList.Items]\nCount=3\n"
         "Item0=Untitled\nItem1=You have logged on successfully.\nItem2=Strike Three!   You're Out!\nItem3=x\n",
         true},
        {"a list cut short",
         "[MAIN FORM]\nClkBtn.Caption=Uhr\nLoginLab.Caption=Login Name\n[MAIN FORM.MList.Items]\nCount=1\n"
         "Item0=Untitled\n",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument document = IniDocument::fromText(c.file);
        FormTexts texts = mainForm();
        texts.restoreFrom(document);
        texts.writeTo(document);
        EXPECT_EQ(document.modified(), c.modified);
        // Clears the mark so that the second writeTo() is judged alone. It must find nothing left
        // to change, or the file would be saved again each time.
        document.markSaved();
        texts.writeTo(document);
        EXPECT_FALSE(document.modified());
    }
}

} // namespace
} // namespace kvt
