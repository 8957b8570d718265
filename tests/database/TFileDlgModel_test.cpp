// The file dialog's rules, driven as the window drives them: captions, the tree, clicks that
// choose the folder and the name, and the questions before overwriting, deleting and changing
// the defaults.

#include "ContainerTestImage.h"
#include "ScriptedQuestions.h"

#include "database/CustomerDatabase.h"
#include "database/TFileDlgModel.h"
#include "model/ConfigurationStream.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

// Gives the dialog a database in memory: Configurations holds Smith and the folder Archive with
// Old in it, and Events holds Monday. The constructor ends at the root, so a test sees the dialog
// itself change the folder.
class FileDialog : public ::testing::Test {
protected:
    FileDialog()
    {
        db->setCurrentDirectory("\\Configurations");
        db->addFile("Smith", randomBytes(3000, 1));
        db->addFolder("Archive");
        db->setCurrentDirectory("\\Configurations\\Archive");
        db->addFile("Old", randomBytes(100, 2));
        db->setCurrentDirectory("\\Events");
        db->addFile("Monday", randomBytes(100, 3));
        db->setCurrentDirectory("\\");
    }

    // Searches the direct children by exact text. A missing item throws, which ends the test with
    // the name instead of handing back an invalid reference.
    const FileTreeItem& child(const FileTreeItem& item, const std::string& text)
    {
        for (const auto& c : item.children)
            if (c->text == text)
                return *c;
        throw std::runtime_error("no tree item " + text);
    }

    std::string currentFolder() { return db->container().rootDir().Current()->name(); }

    // The order of these members matters: dialog is built from db and questions, so it comes last
    // and is destroyed first. bytes is shared with the MemoryFile, which lets a test measure the
    // file while the database is open.
    std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>();
    std::unique_ptr<CustomerDatabase> db =
        CustomerDatabase::createOn(std::make_unique<MemoryFile>(bytes), fixedClock());
    ScriptedQuestions questions;
    TFileDlgModel dialog{*db, questions};
};

TEST_F(FileDialog, CaptionsFollowModeAndFolder)
{
    const struct {
        std::size_t folder;
        FileDialogMode mode;
        const char* caption;
    } cases[] = {
        {0, FileDialogMode::Load, "Load Configuration File"},
        {0, FileDialogMode::Save, "Save Configuration File"},
        {0, FileDialogMode::Delete, "Delete Configuration File"},
        {1, FileDialogMode::Delete, "Delete Event File"},
        {1, FileDialogMode::Load, "Load Event File"},
    };
    for (const auto& c : cases) {
        dialog.execute(c.folder, c.mode, true);
        EXPECT_EQ(dialog.caption(), c.caption);
    }
    // The caption joins two list entries with a space: for deleting in the event folder these are
    // entry 5 and entry 7. Replacing just those two is enough to show that the new list is used.
    FileDialogList german = FileLst();
    german[5] = "Loeschen";
    german[7] = "Ereignisdatei";
    dialog.setXFileLst(german);
    dialog.execute(1, FileDialogMode::Delete, true);
    EXPECT_EQ(dialog.caption(), "Loeschen Ereignisdatei");
    // The folder names stay the fixed ones whatever the language.
    EXPECT_EQ(currentFolder(), "Events");
}

TEST_F(FileDialog, SaveAsDefaultsNeedsSaveModeConfigurationsAndRight20)
{
    // The first row meets all three conditions; each other row breaks exactly one of them, so
    // dropping any single condition from the rule fails a row.
    const struct {
        std::size_t folder;
        FileDialogMode mode;
        bool right20;
        bool enabled;
    } cases[] = {
        {0, FileDialogMode::Save, true, true},  {0, FileDialogMode::Save, false, false},
        {1, FileDialogMode::Save, true, false}, {0, FileDialogMode::Delete, true, false},
        {0, FileDialogMode::Load, true, false},
    };
    for (const auto& c : cases) {
        dialog.execute(c.folder, c.mode, c.right20);
        EXPECT_EQ(dialog.saveAsDefaultsEnabled(), c.enabled);
    }
}

TEST_F(FileDialog, TheTreeShowsTheFolderWithItsWholeSubtree)
{
    dialog.execute(0, FileDialogMode::Load, false);
    const FileTreeItem* top = dialog.tree();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text, "Configurations");
    // Image 0 marks a folder and 1 a file.
    EXPECT_EQ(top->image, 0);
    ASSERT_EQ(top->children.size(), 2u);
    // Archive is expected first although the fixture added Smith before it.
    EXPECT_EQ(top->children[0]->text, "Archive");
    EXPECT_EQ(top->children[0]->image, 0);
    EXPECT_EQ(top->children[1]->text, "Smith");
    EXPECT_EQ(top->children[1]->image, 1);
    ASSERT_EQ(top->children[0]->children.size(), 1u);
    EXPECT_EQ(top->children[0]->children[0]->text, "Old");
    EXPECT_EQ(currentFolder(), "Configurations");
}

TEST_F(FileDialog, ClicksChooseTheNameAndTheFolderThatHoldsIt)
{
    dialog.execute(0, FileDialogMode::Load, false);
    const FileTreeItem& archive = child(*dialog.tree(), "Archive");

    dialog.treeClick(&child(archive, "Old"));
    EXPECT_EQ(dialog.name(), "Old");
    EXPECT_EQ(currentFolder(), "Archive");

    dialog.treeClick(&child(*dialog.tree(), "Smith"));
    EXPECT_EQ(dialog.name(), "Smith");
    EXPECT_EQ(currentFolder(), "Configurations");

    // archive was looked up before the earlier clicks, so this relies on a click leaving the
    // tree's items in place. Choosing a folder also clears the name, since Smith would otherwise
    // be looked for in Archive.
    dialog.treeClick(&archive);
    EXPECT_EQ(dialog.name(), "");
    EXPECT_EQ(currentFolder(), "Archive");

    // A click that hits no item goes back to the folder the dialog was opened for, not to the
    // database's root.
    dialog.treeClick(nullptr);
    EXPECT_EQ(currentFolder(), "Configurations");
}

TEST_F(FileDialog, LoadClosesOnAnyNameButNotOnAnEmptyOne)
{
    dialog.execute(0, FileDialogMode::Load, false);
    EXPECT_EQ(dialog.ok(), FileDialogClose::StayOpen);
    // Double-clicking the top folder selects it and leaves the name empty, so it must not close
    // the dialog as a file would.
    EXPECT_EQ(dialog.treeDoubleClick(dialog.tree()), FileDialogClose::StayOpen);
    EXPECT_EQ(dialog.treeDoubleClick(&child(*dialog.tree(), "Smith")), FileDialogClose::Accepted);
    EXPECT_TRUE(dialog.accepted());
    EXPECT_EQ(dialog.lastName(), "Smith");
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(FileDialog, SaveAsksBeforeOverwriting)
{
    const struct {
        Answer answer;
        FileDialogClose close;
    } cases[] = {{Answer::Yes, FileDialogClose::Accepted},
                 {Answer::No, FileDialogClose::StayOpen},
                 {Answer::Cancel, FileDialogClose::Cancelled}};
    for (const auto& c : cases) {
        dialog.execute(0, FileDialogMode::Save, false);
        // Differs from the stored Smith in case alone, so the question appears only if the lookup
        // ignores case.
        dialog.setName("SMITH");
        questions.willAnswer(c.answer);
        EXPECT_EQ(dialog.ok(), c.close);
        // Must stop the test on failure, because back() on an empty vector is undefined.
        ASSERT_FALSE(questions.asked.empty());
        EXPECT_EQ(questions.asked.back().question,
                  (UserMessage{"Checking....", "Do you really want to OVERWRITE the file?", MessageIcon::Warning}));
        EXPECT_EQ(questions.asked.back().buttons, QuestionButtons::YesNoCancel);
    }
    // A new name is taken without a question, and Save mode offers it again next time.
    questions.asked.clear();
    dialog.execute(0, FileDialogMode::Save, false);
    dialog.setName("Jones");
    EXPECT_EQ(dialog.ok(), FileDialogClose::Accepted);
    EXPECT_TRUE(questions.asked.empty());
    // Nothing named Jones was stored; the dialog itself remembers the accepted name across
    // execute.
    dialog.execute(0, FileDialogMode::Save, false);
    EXPECT_EQ(dialog.name(), "Jones");
}

TEST_F(FileDialog, DeleteAsksAndTheFreedBlocksAreUsedAgain)
{
    dialog.execute(0, FileDialogMode::Delete, false);
    dialog.setName("Nobody");
    // A name that does not exist leaves the dialog open without a question. The script is empty
    // here, so asking would throw.
    EXPECT_EQ(dialog.ok(), FileDialogClose::StayOpen);
    EXPECT_TRUE(questions.asked.empty());

    dialog.treeClick(&child(*dialog.tree(), "Smith"));
    questions.willAnswer(Answer::No);
    EXPECT_EQ(dialog.ok(), FileDialogClose::StayOpen);
    EXPECT_TRUE(db->has("Smith"));
    // ok is called again without a new execute or click, so the chosen name has to outlast both a
    // refusal and a cancelled close.
    questions.willAnswer(Answer::Cancel);
    EXPECT_EQ(dialog.ok(), FileDialogClose::Cancelled);
    EXPECT_TRUE(db->has("Smith"));

    const auto sizeBefore = bytes->size();
    questions.willAnswer(Answer::Yes);
    EXPECT_EQ(dialog.ok(), FileDialogClose::Accepted);
    EXPECT_EQ(questions.asked.back().question,
              (UserMessage{"Checking....", "Do you really want to DELETE the file?", MessageIcon::Question}));
    EXPECT_FALSE(db->has("Smith"));
    // Jones is as long as Smith was and fits into the blocks Smith gave back, so the file ends at
    // its earlier size. If deleting left those blocks marked as used, the file would have to grow.
    db->addFile("Jones", randomBytes(3000, 4));
    EXPECT_EQ(bytes->size(), sizeBefore);
}

TEST_F(FileDialog, SaveAsDefaultsAsksThenClosesAsCancelled)
{
    SiteDetails site{{}, 42, "Defaults Town", ""};
    PanelDefinition panel;
    panel.SetAllDefaults(true);

    dialog.execute(0, FileDialogMode::Save, true);
    // Moves the current folder away from the root, so the test can tell whether the defaults go to
    // the root or to wherever the user last clicked.
    dialog.treeClick(&child(*dialog.tree(), "Archive"));
    questions.willAnswer(Answer::No);
    // Both answers close the dialog as cancelled; what tells them apart is whether the entry gets
    // written.
    EXPECT_EQ(dialog.saveAsDefaults(site, panel), FileDialogClose::Cancelled);
    EXPECT_FALSE(db->has("default"));
    EXPECT_EQ(questions.asked.back().question,
              (UserMessage{"Checking....", "Do you really want to change the DEFAULTS ?", MessageIcon::Question}));
    EXPECT_EQ(questions.asked.back().buttons, QuestionButtons::YesNo);

    questions.willAnswer(Answer::Yes);
    EXPECT_EQ(dialog.saveAsDefaults(site, panel), FileDialogClose::Cancelled);
    db->setCurrentDirectory("\\");
    // The entry is the whole configuration stream written with true as the last argument, and it
    // lies in the root although Archive was selected.
    EXPECT_EQ(db->openFile("default"), writeConfiguration(site, panel, true));
    EXPECT_FALSE(dialog.accepted());
}

TEST_F(FileDialog, SaveAsDefaultsDoesNothingWhileDisabled)
{
    SiteDetails site;
    PanelDefinition panel;
    dialog.execute(0, FileDialogMode::Save, false);
    // The third argument of execute was false, so the call must change nothing, ask nothing and
    // leave the dialog open.
    EXPECT_EQ(dialog.saveAsDefaults(site, panel), FileDialogClose::StayOpen);
    EXPECT_TRUE(questions.asked.empty());
}

} // namespace
} // namespace kvt::test
