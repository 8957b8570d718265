#pragma once
// The file dialog (`TFileDlg`, section "FILEDIALOG"): browses the Configurations or Events folder
// of the customer database in Load, Save or Delete mode. The rules are the core's TFileDlgModel;
// the window shows its caption, tree and name field and closes as its answers say. Its questions
// go through the message boxes.

#include "database/TFileDlgModel.h"
#include "ui/FormDialog.h"
#include "ui/MessageBoxQuestions.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvt::ui {

class TFileDlg : public FormDialog {
public:
    static constexpr const char* kTextSection = "FILEDIALOG";
    static constexpr const char* kStateSection = "File Dialog";
    static constexpr const char* kListName = "XFileLst.Items";
    // The site that "Save as Defaults" stores.
    using SiteSource = std::function<SiteDetails()>;

    TFileDlg(TDMod& dataModule, CustomerDatabase& database, PanelDefinition& panel, SiteSource site,
             QWidget* parent = nullptr);

    // Sets the dialog up on folder 0 (Configurations) or 1 (Events) in a mode: its texts are
    // restored, the caption, the tree and the name field filled. `mayUpdateDefaults` is the
    // operator's right 20. Then show it with exec() or open().
    void prepare(std::size_t folder, FileDialogMode mode, bool mayUpdateDefaults);
    // prepare() and exec(): true when closed with OK and a non-empty name, which is lastName().
    bool execute(std::size_t folder, FileDialogMode mode, bool mayUpdateDefaults);
    const std::string& lastName() const { return model_.lastName(); }
    const TFileDlgModel& model() const { return model_; }

private:
    void build();
    void textsRestored() override;
    void fillTree();
    void addChildren(QTreeWidgetItem& to, const FileTreeItem& from);
    void closeAs(FileDialogClose close);

    void FileTreeClick(QTreeWidgetItem* item);
    void FileTreeDblClick(QTreeWidgetItem* item);
    void OKBtnClick();
    void DefaultsBtnClick();

    PanelDefinition& panel_;
    SiteSource site_;
    MessageBoxQuestions questions_;
    TFileDlgModel model_;

    QTreeWidget* tree_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* defaults_ = nullptr;
};

} // namespace kvt::ui
