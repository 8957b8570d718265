/*
 * Holds the state and decisions of a dialog that loads, saves or deletes a file in one of two
 * database folders. execute() sets the mode, caption and tree; clicks in the tree then set the
 * name and move the database's current directory, and ok() acts on that name according to the
 * mode. Each step tells the dialog whether to stay open, close as accepted or close as cancelled.
 * The last accepted name outlives a run and is offered at the next save.
 */
#include "database/TFileDlgModel.h"

#include "database/ConfigurationEntry.h"

#include <stdexcept>

namespace kvt {
namespace {

// Indexed by the numeric value of FileDialogMode, so the order must follow its enumerators.
constexpr FileLstItem kModeCaptions[] = {FileLstItem::Load, FileLstItem::Save, FileLstItem::Delete};

} // namespace

TFileDlgModel::TFileDlgModel(CustomerDatabase& database, UserQuestions& questions)
    : database_(database), questions_(questions), xFileLst_(FileLst())
{
}

void TFileDlgModel::execute(std::size_t folder, FileDialogMode mode, bool mayUpdateDefaults)
{
    if (folder > 1)
        throw std::invalid_argument("the file dialog shows the Configurations or the Events folder");
    mode_ = mode;
    accepted_ = false;
    saveAsDefaultsEnabled_ = false;
    name_.clear();
    caption_ = text(kModeCaptions[static_cast<std::size_t>(mode)]);
    if (mode == FileDialogMode::Save) {
        // This is the name last accepted in any mode, including one just deleted.
        name_ = lastName_;
        saveAsDefaultsEnabled_ = folder == 0 && mayUpdateDefaults;
    }
    caption_ += " " + text(folder == 0 ? FileLstItem::ConfigurationFile : FileLstItem::EventFile);

    // The folder names are the fixed list's, never the translated ones.
    const std::string& folderName = fileLstText(FileLst(), kDatabaseFolders[folder]);
    database_.setCurrentDirectory(CustomerDatabase::kRootPath + folderName);
    const TMultiNode* root = database_.container().rootDir().Root();
    const TMultiNode* shown = root ? root->findChild(folderName) : nullptr;
    // Without the folder the tree is null, and treeClick then ignores a click on nothing.
    tree_ = shown ? FileTreeItem::populate(*shown) : nullptr;
}

void TFileDlgModel::treeClick(const FileTreeItem* selected)
{
    // No selection counts as a click on the tree's top folder, which clears the name.
    if (!selected)
        selected = tree_.get();
    if (!selected)
        return;
    // An entry selects the folder that holds it: its path ends in ".".
    name_ = selected->isFolder() ? std::string() : selected->text;
    std::string path = selected->isFolder() ? selected->text : std::string(".");
    // Works upwards, putting each ancestor in front: an entry in folder S under the top folder F
    // gives ".", then "S\.", then "F\S\.", while selecting S itself gives "F\S".
    for (const FileTreeItem* ancestor = selected->parent; ancestor; ancestor = ancestor->parent)
        path.insert(0, ancestor->text + "\\");
    database_.setCurrentDirectory(CustomerDatabase::kRootPath + path);
}

FileDialogClose TFileDlgModel::treeDoubleClick(const FileTreeItem* selected)
{
    treeClick(selected);
    // A folder leaves the name empty, so double-clicking it only moves there; an entry goes on as
    // if OK were pressed.
    return name_.empty() ? FileDialogClose::StayOpen : ok();
}

Answer TFileDlgModel::ask(FileLstItem question, MessageIcon icon)
{
    return questions_.ask(UserMessage{text(FileLstItem::Checking), text(question), icon}, QuestionButtons::YesNoCancel);
}

FileDialogClose TFileDlgModel::ok()
{
    if (name_.empty())
        return FileDialogClose::StayOpen;
    switch (mode_) {
    case FileDialogMode::Load: return accept();
    case FileDialogMode::Save:
        // Only an existing name needs the question. No keeps the dialog open for another name,
        // while Cancel closes it without changing lastName_ or accepted_.
        if (!database_.has(name_))
            return accept();
        switch (ask(FileLstItem::ReallyOverwrite, MessageIcon::Warning)) {
        case Answer::Yes: return accept();
        case Answer::No: return FileDialogClose::StayOpen;
        case Answer::Cancel: return FileDialogClose::Cancelled;
        }
        break;
    case FileDialogMode::Delete:
        // A name that isn't there is dropped before asking, so the question always concerns
        // something the database reports.
        if (!database_.has(name_))
            return FileDialogClose::StayOpen;
        switch (ask(FileLstItem::ReallyDelete, MessageIcon::Question)) {
        case Answer::Yes: database_.deleteFile(name_); return accept();
        case Answer::No: return FileDialogClose::StayOpen;
        case Answer::Cancel: return FileDialogClose::Cancelled;
        }
        break;
    }
    return FileDialogClose::StayOpen;
}

FileDialogClose TFileDlgModel::accept()
{
    lastName_ = name_;
    accepted_ = true;
    return FileDialogClose::Accepted;
}

FileDialogClose TFileDlgModel::saveAsDefaults(const SiteDetails& site, PanelDefinition& panel)
{
    if (!saveAsDefaultsEnabled_)
        return FileDialogClose::StayOpen;
    // The move to the root comes before the question and is not undone when the answer is No.
    database_.setCurrentDirectory(CustomerDatabase::kRootPath);
    const Answer answer = questions_.ask(
        UserMessage{text(FileLstItem::Checking), text(FileLstItem::ReallyChangeDefaults), MessageIcon::Question},
        QuestionButtons::YesNo);
    // The kvt:: qualifier is needed because this method's own name hides the free function.
    if (answer == Answer::Yes)
        kvt::saveAsDefaults(database_, site, panel);
    // Either answer closes the dialog as cancelled, since no file was chosen and accepted_ stays
    // false.
    return FileDialogClose::Cancelled;
}

} // namespace kvt
