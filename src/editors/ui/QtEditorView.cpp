/*
 * Calls from the core name a control; the view looks the widget up afresh and picks the getter or
 * setter by its kind. A missing control, or one of an unfitting kind, reads as empty, zero or
 * false, and a write to it does nothing. Values live in the widgets themselves: the view keeps
 * only the registered notebook pages and a pointer to the texts, which supply lists that have no
 * widget. Pages must be registered with addPage before setEnabled, setCurrentPage or
 * showPageCaptions can act on their tabs.
 */
#include "editors/ui/QtEditorView.h"

#include "editors/ui/EntryField.h"
#include "editors/ui/RadioGroup.h"
#include "locale/FormTexts.h"

#include "ui/QtText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kvt::ui {
void QtEditorView::addPage(const std::string& name, QTabWidget& notebook, QWidget& page)
{
    // A name added again replaces its earlier entry. The pointers are not owned, so notebook and
    // page must still exist whenever the entry is used.
    pages_[name] = {&notebook, &page};
}

const QtEditorView::Page* QtEditorView::page(std::string_view name) const
{
    auto it = pages_.find(name);
    return it == pages_.end() ? nullptr : &it->second;
}

void QtEditorView::showPageCaptions()
{
    // The page name doubles as the objectName of the label that holds the caption, so a changed
    // label reaches its tab only when this runs again.
    for (const auto& [name, p] : pages_)
        p.notebook->setTabText(p.notebook->indexOf(p.page), qs(caption(name)));
}

namespace {

constexpr const char* kFocusBeforeReadOnly = "focusPolicyBeforeReadOnly";
constexpr const char* kInputBlocker = "readOnlyInputBlocker";

// Eats the mouse and keys of a control that has no read-only state of its own (check box, combo
// box), whichever way the events come: it still shows its value, and keeps it.
class InputBlocker : public QObject {
public:
    // The object name is how takeNoInput finds the filter again; the watched widget is its parent
    // and owns it.
    explicit InputBlocker(QObject* parent) : QObject(parent) { setObjectName(kInputBlocker); }

protected:
    // Returning true ends the event here, before the control sees it; painting and other events go
    // through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel: return true;
        default: return false;
        }
    }
};

// Switches one control in or out of the blocked state; a repeated call with the same state adds no
// second filter.
void takeNoInput(QWidget& widget, bool readOnly)
{
    // Saved only once: a second read-only call would otherwise record NoFocus over the policy the
    // control came with, for example StrongFocus.
    if (readOnly && !widget.property(kFocusBeforeReadOnly).isValid())
        widget.setProperty(kFocusBeforeReadOnly, static_cast<int>(widget.focusPolicy()));
    const QVariant before = widget.property(kFocusBeforeReadOnly);
    // The presence of this direct child tells whether the filter is installed.
    QObject* blocker = widget.findChild<QObject*>(kInputBlocker, Qt::FindDirectChildrenOnly);
    if (readOnly && blocker == nullptr)
        widget.installEventFilter(new InputBlocker(&widget));
    else if (!readOnly && blocker != nullptr)
        delete blocker; // a filter that is destroyed is removed
    widget.setFocusPolicy(readOnly ? Qt::NoFocus : static_cast<Qt::FocusPolicy>(before.toInt()));
}

} // namespace

// The lookup is recursive and the first match wins, so names should be unique within a window.
QWidget* QtEditorView::find(std::string_view control) const
{
    // The window is tested by itself because findChildren reports only its descendants.
    if (window_.objectName() == qs(control))
        return &window_;
    // A dialog opened over this window (the time-zone editor over the picker) is not part of it.
    for (QWidget* w : window_.findChildren<QWidget*>(qs(control)))
        if (w->window() == &window_)
            return w;
    return nullptr;
}

std::string QtEditorView::text(std::string_view control) const
{
    QWidget* w = find(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText().toStdString();
    // Labels, buttons and group boxes answer with their caption; an unknown control gives an empty
    // string.
    return caption(control);
}

void QtEditorView::setText(std::string_view control, std::string_view value)
{
    QWidget* w = find(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(qs(value));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setPlainText(qs(value));
    else
        setCaption(control, value);
}

int64_t QtEditorView::value(std::string_view control) const
{
    QWidget* w = find(control);
    if (auto* field = dynamic_cast<EntryField*>(w))
        return field->value();
    if (auto* group = dynamic_cast<RadioGroup*>(w))
        return group->index();
    // A missing control reads as 0, whereas a radio group without a choice reads as -1.
    return 0;
}

void QtEditorView::setValue(std::string_view control, int64_t value)
{
    QWidget* w = find(control);
    if (auto* field = dynamic_cast<EntryField*>(w))
        field->setValue(value);
    else if (auto* group = dynamic_cast<RadioGroup*>(w))
        group->setIndex(static_cast<int>(value));
}

bool QtEditorView::checked(std::string_view control) const
{
    auto* button = qobject_cast<QAbstractButton*>(find(control));
    return button != nullptr && button->isChecked();
}

void QtEditorView::setChecked(std::string_view control, bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(find(control)))
        button->setChecked(checked);
}

bool QtEditorView::itemChecked(std::string_view control, size_t item) const
{
    auto* list = qobject_cast<QListWidget*>(find(control));
    // QListWidget::item returns null for a row outside the list, so such an item counts as
    // unchecked here and is passed over in setItemChecked.
    QListWidgetItem* row = list != nullptr ? list->item(static_cast<int>(item)) : nullptr;
    return row != nullptr && row->checkState() == Qt::Checked;
}

void QtEditorView::setItemChecked(std::string_view control, size_t item, bool checked)
{
    auto* list = qobject_cast<QListWidget*>(find(control));
    if (QListWidgetItem* row = list != nullptr ? list->item(static_cast<int>(item)) : nullptr)
        row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void QtEditorView::setEnabled(std::string_view control, bool enabled)
{
    // Pages come first because a page shares its name with the hidden label of its caption; find()
    // would return that label and the tab would stay as it was.
    if (const Page* p = page(control))
        p->notebook->setTabEnabled(p->notebook->indexOf(p->page), enabled);
    else if (QWidget* w = find(control))
        w->setEnabled(enabled);
}

// Works by widget kind over the whole window, not by control name. Push buttons are left out,
// checkable or not, so this call does not stop the operator from browsing records or closing the
// window.
void QtEditorView::setReadOnly(bool readOnly)
{
    for (auto* edit : window_.findChildren<QLineEdit*>())
        edit->setReadOnly(readOnly);
    for (auto* spin : window_.findChildren<QAbstractSpinBox*>())
        spin->setReadOnly(readOnly);
    for (auto* memo : window_.findChildren<QPlainTextEdit*>())
        memo->setReadOnly(readOnly);
    // Boxes and choices keep showing their state, undimmed, but take no click or key.
    for (auto* box : window_.findChildren<QAbstractButton*>())
        if (box->isCheckable() && qobject_cast<QPushButton*>(box) == nullptr)
            takeNoInput(*box, readOnly);
    for (auto* combo : window_.findChildren<QComboBox*>())
        takeNoInput(*combo, readOnly);
    for (auto* list : window_.findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            // Only the operator's right to tick is switched; the check state stays, and
            // setItemChecked can still change it from code.
            item->setFlags(readOnly ? item->flags() & ~Qt::ItemIsUserCheckable
                                    : item->flags() | Qt::ItemIsUserCheckable);
        }
    if (QWidget* line = find(kReadOnlyLine))
        line->setVisible(readOnly);
}

void QtEditorView::setVisible(std::string_view control, bool visible)
{
    if (QWidget* w = find(control))
        w->setVisible(visible);
}

void QtEditorView::setMinimum(std::string_view control, int64_t minimum)
{
    // The text already in the field is not touched; the new minimum counts the next time the field
    // is checked.
    if (auto* field = dynamic_cast<EntryField*>(find(control)))
        field->setMinimum(minimum);
}

void QtEditorView::setFocus(std::string_view control)
{
    if (QWidget* w = find(control))
        w->setFocus(Qt::OtherFocusReason);
}

// The notebook's name is not needed, as the page's entry already holds its notebook.
void QtEditorView::setCurrentPage(std::string_view, std::string_view pageName)
{
    if (const Page* p = page(pageName))
        p->notebook->setCurrentWidget(p->page);
}

std::string QtEditorView::caption(std::string_view control) const
{
    QWidget* w = find(control);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().toStdString();
    // A RadioGroup is a group box too, so its caption is the title, while the texts of its buttons
    // go through items().
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title().toStdString();
    return {};
}

void QtEditorView::setCaption(std::string_view control, std::string_view caption)
{
    QWidget* w = find(control);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(qs(caption));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(qs(caption));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(qs(caption));
}

void QtEditorView::setWindowCaption(std::string_view caption) { window_.setWindowTitle(qs(caption)); }

std::vector<std::string> QtEditorView::items(std::string_view control) const
{
    QWidget* w = find(control);
    if (auto* group = dynamic_cast<RadioGroup*>(w))
        return group->items();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
    // No widget holds this list, so it is looked up in the window's texts: "XList" is read from
    // the entry "XList.Items". Without texts set, or without that entry, the result is empty.
    if (texts_ != nullptr)
        if (const TextList* list = texts_->list(std::string(control) + ".Items"))
            return list->items;
    return {};
}

// Texts are replaced by position and check lists only grow. With two rows and three items, rows 0
// and 1 get new texts but keep their ticks, and a third row is added unchecked; with fewer items
// than rows, the remaining rows stay.
void QtEditorView::setItems(std::string_view control, const std::vector<std::string>& items)
{
    QWidget* w = find(control);
    if (auto* group = dynamic_cast<RadioGroup*>(w)) {
        group->setItems(items);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (static_cast<int>(i) >= list->count()) {
                // Constructing the item with the list as parent appends it, so the row exists when
                // its text is set below.
                auto* row = new QListWidgetItem(list);
                row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                // A list row shows a check box only once it has a check state; the flag alone is
                // not enough.
                row->setCheckState(Qt::Unchecked);
            }
            list->item(static_cast<int>(i))->setText(qs(items[i]));
        }
    }
}

} // namespace kvt::ui
