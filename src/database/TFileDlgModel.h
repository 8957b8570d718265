#pragma once
// What the file dialog (`TFileDlg`) does, without the window: browsing a folder of the customer
// database in Load, Save or Delete mode, choosing a name, the questions before overwriting or
// deleting, and "Save as Defaults". The window shows the caption, the tree and the name field,
// passes the operator's clicks in and closes as the answers say.

#include "database/CustomerDatabase.h"
#include "database/FileLst.h"
#include "database/FileTreeItem.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "util/UserQuestions.h"

#include <cstddef>
#include <memory>
#include <string>

namespace kvt {

enum class FileDialogMode { Load = 0, Save = 1, Delete = 2 };
enum class FileDialogClose { StayOpen, Accepted, Cancelled };

class TFileDlgModel {
public:
    TFileDlgModel(CustomerDatabase& database, UserQuestions& questions);

    // The translatable texts (`XFileLst`), from the language file.
    void setXFileLst(const FileDialogList& texts) { xFileLst_ = texts; }

    // Sets the dialog up on folder 0 (Configurations) or 1 (Events) in a mode. `mayUpdateDefaults`
    // is the operator's right 20 ("Update Defaults").
    void execute(std::size_t folder, FileDialogMode mode, bool mayUpdateDefaults);

    const std::string& caption() const { return caption_; }
    FileDialogMode mode() const { return mode_; }
    // The top item (the folder shown), or nullptr when the database lacks that folder.
    const FileTreeItem* tree() const { return tree_.get(); }
    bool saveAsDefaultsEnabled() const { return saveAsDefaultsEnabled_; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // A click in the tree (nullptr: nothing selected): an entry's name goes into the name field,
    // and the folder that holds the item becomes the database's current folder.
    void treeClick(const FileTreeItem* selected);
    // The same click, then OK when the name field is not empty.
    FileDialogClose treeDoubleClick(const FileTreeItem* selected);
    // OK: empty names keep the dialog open; Save asks before overwriting, Delete asks and deletes.
    FileDialogClose ok();
    // "Save as Defaults": asks, and on Yes saves the site as the root entry "default" with the
    // defaults flag. The dialog then closes as cancelled.
    FileDialogClose saveAsDefaults(const SiteDetails& site, PanelDefinition& panel);

    // The result of the last execute: true when closed with OK and a non-empty name, which is
    // then lastName().
    bool accepted() const { return accepted_; }
    const std::string& lastName() const { return lastName_; }

private:
    const std::string& text(FileLstItem item) const { return fileLstText(xFileLst_, item); }
    Answer ask(FileLstItem question, MessageIcon icon);
    FileDialogClose accept();

    CustomerDatabase& database_;
    UserQuestions& questions_;
    FileDialogList xFileLst_;
    FileDialogMode mode_ = FileDialogMode::Load;
    std::string caption_;
    std::unique_ptr<FileTreeItem> tree_;
    bool saveAsDefaultsEnabled_ = false;
    std::string name_;
    std::string lastName_;
    bool accepted_ = false;
};

} // namespace kvt
