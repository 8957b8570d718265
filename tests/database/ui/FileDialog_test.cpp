// The file dialog on a customer database in memory: deleting an entry through the tree, OK and
// the DELETE question, and when "Save as Defaults" is offered.

#include "support/DialogTest.h"

#include "database/MemoryFile.h"
#include "database/ui/TFileDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kvt::test {
namespace {

// Each test gets its own database and dialog. The dialog is a member, so it is already built when
// the constructor body adds the entries. The tree therefore can't rely on what the database held
// at construction, and every test calls prepare() before it looks at the dialog.
class FileDialogWindow : public DialogTest {
protected:
    FileDialogWindow()
    {
        // addFile() takes a bare name and stores it in the current directory, so each folder is
        // selected before its entries are added. The last call returns to the root, so that no
        // test starts inside a folder.
        database->setCurrentDirectory("\\Configurations");
        database->addFile("Smith", std::vector<std::uint8_t>(700, 1));
        database->addFile("Jones", std::vector<std::uint8_t>(100, 2));
        database->setCurrentDirectory("\\Events");
        database->addFile("Monday", std::vector<std::uint8_t>(100, 3));
        database->setCurrentDirectory("\\");
    }

    // Searches all levels, since entries sit below their folder's item. The match is exact, the
    // first hit wins, and nullptr means the tree does not show that text. The tree owns the item.
    QTreeWidgetItem* treeItem(ui::TFileDlg& dialog, const QString& text)
    {
        const auto found =
            child<QTreeWidget>(dialog, "FileTree").findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    void clickItem(ui::TFileDlg& dialog, QTreeWidgetItem* item)
    {
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the tree widget itself. The item must not be null and must be visible, because a
        // hidden item has no valid rectangle to click in.
        auto& tree = child<QTreeWidget>(dialog, "FileTree");
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    // Leaves the database in the given folder. A dialog prepared after this call starts from there
    // and no longer from the root, as in the second round of DeleteQuestionAnswers.
    bool stored(const char* folder, const char* name)
    {
        database->setCurrentDirectory(folder);
        return database->has(name);
    }

    std::unique_ptr<CustomerDatabase> database =
        CustomerDatabase::createOn(std::make_unique<MemoryFile>(), [] { return 1.0; });
    PanelDefinition panel;
    // Declared last because it takes the database and the panel: members are built in this order
    // and destroyed in reverse, so both outlive the dialog.
    ui::TFileDlg dialog{dataModule, *database, panel, [] { return SiteDetails{}; }};
};

TEST_F(FileDialogWindow, DeleteModeDeletesTheClickedEntryAfterYes)
{
    // The first argument picks the folder: 0 gives the configurations, 1 the events. The right is
    // granted here, so the disabled DefaultsBtn below comes from the delete mode alone.
    dialog.prepare(0, FileDialogMode::Delete, true);
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Delete Configuration File");
    EXPECT_FALSE(child<QPushButton>(dialog, "DefaultsBtn").isEnabled());
    ASSERT_NE(treeItem(dialog, "Configurations"), nullptr);
    ASSERT_NE(treeItem(dialog, "Smith"), nullptr);
    EXPECT_EQ(treeItem(dialog, "Monday"), nullptr); // another folder's entry

    clickItem(dialog, treeItem(dialog, "Smith"));
    EXPECT_EQ(child<QLineEdit>(dialog, "FileName").text(), "Smith");
    // The answer has to be set before the click, because the question is asked and answered while
    // the click on OK is being handled.
    ui::MessageBoxes::setNextAnswer(BoxButton::Yes);
    QTest::mouseClick(&child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);

    EXPECT_EQ(lastText(), "Do you really want to DELETE the file?");
    EXPECT_EQ(shown().back().message.caption, "Checking....");
    EXPECT_EQ(shown().back().defaultButton, BoxButton::No); // Enter deletes nothing
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.lastName(), "Smith");
    EXPECT_FALSE(stored("\\Configurations", "Smith"));
    EXPECT_TRUE(stored("\\Configurations", "Jones"));
}

// Both answers keep the entry and accept nothing. They differ in the dialog: No returns to it so
// that another name can be picked, Cancel closes it.
TEST_F(FileDialogWindow, DeleteQuestionAnswers)
{
    const struct {
        BoxButton answer;
        bool open;
        bool kept;
    } cases[] = {
        {BoxButton::No, true, true},
        {BoxButton::Cancel, false, true},
    };
    for (const auto& c : cases) {
        // One dialog serves both rounds, so each round prepares and shows it again. Jones is still
        // there for the second because the first must not delete it.
        dialog.prepare(0, FileDialogMode::Delete, true);
        showActive(dialog);
        clickItem(dialog, treeItem(dialog, "Jones"));
        ui::MessageBoxes::setNextAnswer(c.answer);
        QTest::mouseClick(&child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        EXPECT_EQ(dialog.isVisible(), c.open);
        EXPECT_EQ(stored("\\Configurations", "Jones"), c.kept);
        EXPECT_FALSE(dialog.model().accepted());
        // After No the dialog is still open, and this closes it for the next round. After Cancel
        // it is already closed.
        dialog.reject();
    }
}

// Sunday is in neither folder. The empty shown() means that no message box of any kind came up,
// neither the DELETE question nor an error.
TEST_F(FileDialogWindow, AnUnknownNameKeepsTheDialogOpenWithoutAsking)
{
    dialog.prepare(1, FileDialogMode::Delete, true);
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Delete Event File");
    QTest::keyClicks(&child<QLineEdit>(dialog, "FileName"), "Sunday");
    QTest::mouseClick(&child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileDialogWindow, SaveAsDefaultsOnlyInSaveModeOnConfigurationsWithRight20)
{
    // Only the first row enables the button. Each other row changes just one of folder, mode and
    // right, so a failing row tells which condition was dropped.
    const struct {
        std::size_t folder;
        FileDialogMode mode;
        bool right20;
        bool enabled;
    } cases[] = {
        {0, FileDialogMode::Save, true, true},    {0, FileDialogMode::Save, false, false},
        {0, FileDialogMode::Delete, true, false}, {0, FileDialogMode::Load, true, false},
        {1, FileDialogMode::Save, true, false},
    };
    for (const auto& c : cases) {
        // The dialog is never shown in this test: prepare() alone has to set the button's state.
        dialog.prepare(c.folder, c.mode, c.right20);
        EXPECT_EQ(child<QPushButton>(dialog, "DefaultsBtn").isEnabled(), c.enabled);
    }
}

TEST_F(FileDialogWindow, CaptionsAndQuestionsComeFromTheTranslatedList)
{
    // Count must equal the number of items written by the loop below, Item0 to Item11.
    std::string file = "[FILEDIALOG.XFileLst.Items]\nCount=12\n";
    const char* items[] = {"Konfigurationen", "Ereignisse",          "Sprachen",      "Laden",  "Speichern",
                           "Loeschen",        "Konfigurationsdatei", "Ereignisdatei", "Pruefe", "Wirklich LOESCHEN?",
                           "Ueberschreiben?", "Standard aendern?"};
    // The position gives an item its meaning. The window title joins item 5, "Loeschen", and item
    // 6, "Konfigurationsdatei", and the DELETE question is item 9.
    for (int i = 0; i < 12; ++i)
        file += "Item" + std::to_string(i) + "=" + items[i] + "\n";
    // Must outlive the dialog below, which is built on it. Being declared first, it is destroyed
    // last.
    const auto translated = withLanguageFile(file);
    ui::TFileDlg german(*translated, *database, panel, {});
    german.prepare(0, FileDialogMode::Delete, false);
    showActive(german);
    EXPECT_EQ(german.windowTitle(), "Loeschen Konfigurationsdatei");
    // The folder keeps its own name: the fixed list's, never the translated one.
    ASSERT_NE(treeItem(german, "Configurations"), nullptr);
    clickItem(german, treeItem(german, "Smith"));
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    QTest::mouseClick(&child<QPushButton>(german, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(lastText(), "Wirklich LOESCHEN?");
}

} // namespace
} // namespace kvt::test
