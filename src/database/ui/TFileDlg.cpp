/*
 * Connects the dialog's widgets to a TFileDlgModel, which decides what a click does and whether
 * the window closes. Widget events go to the model, and the name field is then refilled from it
 * after tree clicks. Tree rows carry plain pointers to the model's items, so prepare() must refill
 * the widget after each model_.execute. Actions that may fail run through runReporting, and the
 * window closes only when that returns true and the model's answer asks for it.
 */
#include "database/ui/TFileDlg.h"

#include "ui/NamedWidgets.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// Reads back the pointer that fillTree and addChildren stored as an integer. It owns nothing and
// is good only while the model keeps that tree; no row gives nullptr.
const FileTreeItem* treeItemOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<const FileTreeItem*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Copies as many texts as both sides hold: surplus items are ignored, and missing ones leave their
// slots as the list was constructed.
FileDialogList fileDialogList(const std::vector<std::string>& items)
{
    FileDialogList list;
    for (std::size_t i = 0; i < list.size() && i < items.size(); ++i)
        list[i] = items[i];
    return list;
}

} // namespace

// The model keeps a reference to questions_, so questions_ must stay declared before model_ in the
// class.
TFileDlg::TFileDlg(TDMod& dataModule, CustomerDatabase& database, PanelDefinition& panel, SiteSource site,
                   QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), panel_(panel), site_(std::move(site)),
      questions_(this), model_(database, questions_)
{
    build();
    const FileDialogList& builtIn = FileLst();
    finishBuild({{kListName, std::vector<std::string>(builtIn.begin(), builtIn.end())}});
}

void TFileDlg::build()
{
    tree_ = new QTreeWidget;
    tree_->setObjectName("FileTree");
    tree_->setHeaderHidden(true);
    tree_->setMinimumSize(320, 260);
    // Both signals are needed: moving by keyboard changes the current item without a click, and
    // clicking the row that is already current changes nothing but still counts as a click.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { FileTreeClick(item); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { FileTreeClick(item); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { FileTreeDblClick(item); });

    name_ = new QLineEdit;
    name_->setObjectName("FileName");
    // textEdited fires for typing but not for setText, so names written back from the model do not
    // loop into setName.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.setName(text.toStdString()); });
    auto* nameLabel = new QLabel(QStringLiteral("File Name"));
    nameLabel->setObjectName("FileNameLab");
    nameLabel->setBuddy(name_);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "OKBtn");
    ok->setDefault(true);
    QPushButton* cancel =
        named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "CancelBtn");
    defaults_ =
        named(buttons->addButton(QStringLiteral("Save as Defaults"), QDialogButtonBox::ActionRole), "DefaultsBtn");
    defaults_->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults_, &QPushButton::clicked, this, [this] { DefaultsBtnClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(nameRow);
    layout->addWidget(buttons);
}

void TFileDlg::textsRestored() { model_.setXFileLst(fileDialogList(items(kListName))); }

void TFileDlg::prepare(std::size_t folder, FileDialogMode mode, bool mayUpdateDefaults)
{
    restoreTexts();
    // Has to precede the lines below, which read the caption, the button state, the name and the
    // tree it sets up.
    model_.execute(folder, mode, mayUpdateDefaults);
    setWindowTitle(QString::fromStdString(model_.caption()));
    defaults_->setEnabled(model_.saveAsDefaultsEnabled());
    name_->setText(QString::fromStdString(model_.name()));
    fillTree();
    name_->setFocus();
}

bool TFileDlg::execute(std::size_t folder, FileDialogMode mode, bool mayUpdateDefaults)
{
    prepare(folder, mode, mayUpdateDefaults);
    exec();
    // The value of exec() is not used; the model knows whether a name was accepted, and lastName()
    // comes from the same place.
    return model_.accepted();
}

void TFileDlg::fillTree()
{
    // Clearing the widget can change the current item, which would run FileTreeClick and alter the
    // name just set by prepare().
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    if (const FileTreeItem* top = model_.tree()) {
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(0, QString::fromStdString(top->text));
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(top)));
        addChildren(*item, *top);
    }
    tree_->expandAll();
}

// Recurses one level per folder depth. Each new row is owned by its parent row, so clearing the
// tree frees them all.
void TFileDlg::addChildren(QTreeWidgetItem& to, const FileTreeItem& from)
{
    for (const auto& child : from.children) {
        auto* item = new QTreeWidgetItem(&to);
        item->setText(0, QString::fromStdString(child->text));
        item->setIcon(0, style()->standardIcon(child->isFolder() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(child.get())));
        addChildren(*item, *child);
    }
}

void TFileDlg::FileTreeClick(QTreeWidgetItem* item)
{
    // The current item can become null, in which case the top folder is selected instead. The
    // blocker keeps setCurrentItem from calling this method again. With an empty tree the item
    // stays null and the model receives nullptr.
    if (item == nullptr && tree_->topLevelItemCount() > 0) {
        const QSignalBlocker quiet(tree_);
        item = tree_->topLevelItem(0);
        tree_->setCurrentItem(item);
    }
    runReporting([this, item] { model_.treeClick(treeItemOf(item)); });
    name_->setText(QString::fromStdString(model_.name()));
}

void TFileDlg::FileTreeDblClick(QTreeWidgetItem* item)
{
    FileDialogClose close = FileDialogClose::StayOpen;
    if (runReporting([&] { close = model_.treeDoubleClick(treeItemOf(item)); }))
        closeAs(close);
    name_->setText(QString::fromStdString(model_.name()));
}

void TFileDlg::OKBtnClick()
{
    // Takes the field's text as it stands, since text set by code does not reach the model through
    // textEdited.
    model_.setName(name_->text().toStdString());
    FileDialogClose close = FileDialogClose::StayOpen;
    if (runReporting([&] { close = model_.ok(); }))
        closeAs(close);
}

void TFileDlg::DefaultsBtnClick()
{
    FileDialogClose close = FileDialogClose::StayOpen;
    // The site is fetched inside the guarded call, so a failure there is handled like one in
    // saving. Calling an empty site_ would throw, hence the default SiteDetails in its place.
    if (runReporting([&] { close = model_.saveAsDefaults(site_ ? site_() : SiteDetails{}, panel_); }))
        closeAs(close);
}

void TFileDlg::closeAs(FileDialogClose close)
{
    switch (close) {
    case FileDialogClose::Accepted: accept(); break;
    case FileDialogClose::Cancelled: reject(); break;
    case FileDialogClose::StayOpen: break;
    }
}

} // namespace kvt::ui
