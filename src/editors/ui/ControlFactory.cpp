/*
 * Turns binding rows into named widgets and arranges them in grids. A caller lists cells,
 * layOutGrid asks the factory for each named control and its label, and the factory looks the name
 * up in its tables and picks the widget from the row's kind. The object names set here are how
 * texts and values find the widgets later, so they must equal the names in the rows. The tables
 * are held by pointer and must outlive the factory.
 */
#include "editors/ui/ControlFactory.h"

#include "editors/FormTextBuilder.h"
#include "editors/ui/EntryField.h"
#include "editors/ui/RadioGroup.h"
#include "locale/FormTexts.h"
#include "model/Record.h"

#include "ui/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <cassert>
#include <stdexcept>

namespace kvt::ui {
namespace {

bool isEntry(ControlKind kind)
{
    return kind == ControlKind::Number || kind == ControlKind::Element || kind == ControlKind::Time ||
           kind == ControlKind::PaNumber || kind == ControlKind::Text;
}

bool isCheck(ControlKind kind)
{
    return kind == ControlKind::Check || kind == ControlKind::MaskBit || kind == ControlKind::ElementCheck;
}

// The strip itself stays unnamed; the boxes carry the names from the row, through which they are
// reached.
QWidget* modeStrip(const ControlBinding& b, QWidget* parent)
{
    auto* strip = new QWidget(parent);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const std::string& box : b.boxes) {
        auto* check = new QCheckBox(strip);
        check->setObjectName(qs(box));
        layout->addWidget(check);
    }
    layout->addStretch();
    return strip;
}

QListWidget* checkList(const ControlBinding& b, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    // There is one row for every flag even when the binding has fewer captions, so a row's
    // position stays equal to its flag number; surplus rows are blank.
    for (size_t i = 0; i < kOutputControlFlags; ++i) {
        auto* row = new QListWidgetItem(i < b.items.size() ? qs(b.items[i]) : QString(), list);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
    list->setMinimumWidth(260);
    // Every flag in sight: a list that has to be scrolled hides the last flags' ticks.
    list->setMinimumHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    return list;
}

} // namespace

const ControlBinding* ControlFactory::find(std::string_view control) const
{
    // Tables are searched in the order given, so the first row wins if two share a control name.
    for (const BindingTable* table : tables_)
        for (const ControlBinding& b : *table)
            if (b.control == control)
                return &b;
    return nullptr;
}

bool ControlFactory::has(std::string_view control) const { return find(control) != nullptr; }

const ControlBinding& ControlFactory::row(std::string_view control) const
{
    const ControlBinding* b = find(control);
    // A misspelt name is a programming error and stops here; has() is the way to ask without an
    // exception.
    if (b == nullptr)
        throw std::logic_error("no binding for control " + std::string(control));
    return *b;
}

std::string ControlFactory::labelName(std::string_view control) const
{
    const ControlBinding& b = row(control);
    const bool labelled = b.kind == ControlKind::Number || b.kind == ControlKind::Element ||
                          b.kind == ControlKind::Time || b.kind == ControlKind::PaNumber;
    // Text fields are labelled only if the form has a caption for the label, whereas the numeric
    // and time kinds always get one. Check boxes, radio groups and lists get an empty name.
    if (b.kind == ControlKind::Text && texts_.text(labelOf(b.control) + ".Caption"))
        return labelOf(b.control);
    if (!labelled)
        return {};
    return b.label.empty() ? labelOf(b.control) : b.label;
}

QWidget* ControlFactory::control(std::string_view control, QWidget* parent) const
{
    const ControlBinding& b = row(control);
    QWidget* w = nullptr;
    // Returns before the object name is set at the end, since only the boxes inside the strip are
    // named.
    if (b.kind == ControlKind::PaMode)
        return modeStrip(b, parent);
    if (isEntry(b.kind))
        w = new EntryField(b.mask, b.min, b.max, parent);
    else if (isCheck(b.kind))
        w = new QCheckBox(parent);
    else if (b.kind == ControlKind::CheckList)
        w = checkList(b, parent);
    else {
        // A radio group not registered through setColumns gets a single column.
        auto it = columns_.find(b.control);
        w = new RadioGroup(b.items, it == columns_.end() ? 1 : it->second, parent);
    }
    w->setObjectName(qs(b.control));
    return w;
}

QLabel* namedLabel(const std::string& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(qs(name));
    return label;
}

void layOutGrid(QWidget& container, const ControlFactory& factory, const std::vector<Cell>& cells, int columns)
{
    auto* grid = new QGridLayout(&container);
    const int count = static_cast<int>(cells.size());
    // Rounds up so that the cells fill one column before starting the next. Five cells in two
    // columns give (5 + 2 - 1) / 2 = 3 rows: cells 0 to 2 go left, cells 3 and 4 right.
    const int rows = (count + columns - 1) / std::max(columns, 1);
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[static_cast<size_t>(i)];
        const int row = i % rows;
        // Each logical column takes two grid columns, label and field, so cell 3 of that example
        // lands in grid column 2. Cells without a label span both.
        const int column = 2 * (i / rows);
        if (cell.widget != nullptr) {
            grid->addWidget(cell.widget, row, column, 1, 2);
            continue;
        }
        QWidget* w = factory.control(cell.control, &container);
        const std::string label = factory.labelName(cell.control);
        if (label.empty()) {
            grid->addWidget(w, row, column, 1, 2);
            continue;
        }
        QLabel* l = namedLabel(label, &container);
        l->setBuddy(w);
        grid->addWidget(l, row, column);
        grid->addWidget(w, row, column + 1);
    }
    // The empty row below the last one takes the spare height, which keeps the cells together at
    // the top.
    grid->setRowStretch(rows, 1);
}

QGroupBox* groupOf(const std::string& name, QWidget* parent, const ControlFactory& factory,
                   const std::vector<Cell>& cells, int columns)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(qs(name));
    layOutGrid(*group, factory, cells, columns);
    return group;
}

QGroupBox* paGroup(const std::string& name, const std::string& numberControl, QWidget* parent,
                   const ControlFactory& factory)
{
    const ControlBinding& number = factory.row(numberControl);
    // The mode row follows its number row in every table (bind::pa).
    const ControlBinding* mode = &number + 1;
    assert(mode->kind == ControlKind::PaMode);
    return groupOf(name, parent, factory, {numberControl, mode->control});
}

std::vector<Cell> numbered(const std::string& prefix, int first, int last, const std::string& suffix)
{
    std::vector<Cell> cells;
    // Both ends are included, and a first number above the last gives an empty list.
    for (int n = first; n <= last; ++n)
        cells.emplace_back(prefix + std::to_string(n) + suffix);
    return cells;
}

} // namespace kvt::ui
