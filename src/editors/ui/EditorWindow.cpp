/*
 * Gives the editor windows their shared frame: texts, notebook pages, buttons and the check of
 * entries. A window builds its controls first and then calls finishTexts, which needs them to
 * exist. Each showing restores the texts, lists and geometry before activate runs, and closing
 * writes texts and geometry back through the data module. Widgets are found by object name
 * throughout, so names must match the text keys.
 */
#include "editors/ui/EditorWindow.h"

#include "editors/ui/EntryField.h"
#include "ui/WidgetTexts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace kvt::ui {
namespace {

constexpr std::string_view kCaption = ".Caption";
constexpr std::string_view kItems = ".Items";

} // namespace

EditorWindow::EditorWindow(TDMod& dataModule, const FormTexts& builtIn, QWidget* parent)
    : QDialog(parent), dataModule_(dataModule), builtIn_(builtIn), texts_(dataModule, builtIn.section()), view_(*this)
{
    setObjectName(QString::fromStdString(builtIn.section()));
    view_.setTexts(&texts_.texts());
}

void EditorWindow::addReadOnlyLine()
{
    auto* line = new QLabel(QStringLiteral("This login may look at the configuration but not change it."), this);
    line->setObjectName(QtEditorView::kReadOnlyLine);
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    line->setWordWrap(true);
    line->hide();
    // The line can only go to the top if a box layout is already installed, so this has to follow
    // the creation of the layout.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, line);
}

void EditorWindow::finishTexts()
{
    for (const TextEntry& entry : builtIn_.entries()) {
        // Cutting the suffix turns a key such as ErrMsg.Caption into the control name ErrMsg.
        if (!entry.key.ends_with(kCaption))
            continue;
        const QString name = QString::fromStdString(entry.key.substr(0, entry.key.size() - kCaption.size()));
        if (findChild<QObject*>(name) != nullptr)
            continue;
        // A caption without a widget gets a hidden label to hold it, so messages and words used
        // only from code are handled like visible texts. These must exist before the texts are
        // applied and collected below.
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->hide();
        label->setEnabled(false);
    }
    applyWidgetTexts(this, builtIn_);
    texts_.collectBuiltIn(*this);
    for (const TextList& list : builtIn_.lists())
        texts_.addList(list.name, list.items);
}

QTabWidget* EditorWindow::notebook(const std::string& name, QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QString::fromStdString(name));
    // Every page's tab stays in sight: the window grows to show them all.
    tabs->setUsesScrollButtons(false);
    return tabs;
}

QWidget* EditorWindow::addPage(QTabWidget& tabs, const std::string& name)
{
    auto* page = new QWidget(&tabs);
    // The tab starts without text; showPageCaptions fills it in when the window is shown.
    tabs.addTab(page, QString());
    view_.addPage(name, tabs, *page);
    return page;
}

QPushButton* EditorWindow::button(const std::string& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromStdString(name));
    // Enter in an entry field must not press a button the operator did not choose.
    b->setAutoDefault(false);
    return b;
}

bool EditorWindow::entriesAcceptable()
{
    for (EntryField* field : findChildren<EntryField*>()) {
        // Fields that are disabled, or neither changed nor focused, are skipped, so an old value
        // the operator never touched does not block the window. The first refused entry ends the
        // check.
        if (!field->isEnabled() || (!field->isModified() && !field->hasFocus()))
            continue;
        if (!field->validateEntry())
            return false;
    }
    return true;
}

void EditorWindow::showLists()
{
    for (const TextList& list : texts_.texts().lists()) {
        if (!list.name.ends_with(kItems))
            continue;
        const std::string control = list.name.substr(0, list.name.size() - kItems.size());
        // A list may belong to a control this window does not have, and is then passed over.
        if (view_.find(control) != nullptr)
            view_.setItems(control, list.items);
    }
}

void EditorWindow::showEvent(QShowEvent* event)
{
    texts_.restore(*this);
    showLists();
    view_.showPageCaptions();
    // The restored texts decide the size: translated captions may be longer than the built-in ones.
    adjustSize();
    // Comes after adjustSize, which would otherwise replace a restored size.
    dataModule_.restoreGeometry(*this, builtIn_.section());
    activate();
    QDialog::showEvent(event);
}

void EditorWindow::done(int result)
{
    // QDialog calls done for accepting and rejecting alike, so texts and geometry are saved even
    // when the edits are cancelled.
    texts_.writeBack();
    dataModule_.saveGeometry(*this, builtIn_.section());
    QDialog::done(result);
}

} // namespace kvt::ui
