#pragma once
// Builds an editor's controls from its binding rows, so that a control's kind, mask, range and
// name come from the one table the core stores through, and lays them out in grids.

#include "editors/ControlBinding.h"

#include <map>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace kvt {
class FormTexts;
}

namespace kvt::ui {

class ControlFactory {
public:
    // `texts` are the window's built-in texts: a text field gets a label when they caption one.
    ControlFactory(std::vector<const BindingTable*> tables, const FormTexts& texts)
        : tables_(std::move(tables)), texts_(texts)
    {
    }

    // Radio groups with more than one column ("NumbMode" 2, "OptsGrp" 3).
    void setColumns(const std::string& radioGroup, int columns) { columns_[radioGroup] = columns; }

    const ControlBinding& row(std::string_view control) const;
    bool has(std::string_view control) const;
    // The row's control, named after it: an entry field, a check box, a radio group, a check
    // list, or for a PA mode row an unnamed strip with its three named boxes.
    QWidget* control(std::string_view control, QWidget* parent) const;
    // The name of the label a row's control has, or empty when it has none.
    std::string labelName(std::string_view control) const;

private:
    const ControlBinding* find(std::string_view control) const;

    std::vector<const BindingTable*> tables_;
    const FormTexts& texts_;
    std::map<std::string, int, std::less<>> columns_;
};

// One cell of a grid: a bound control by name (with its label, when it has one) or a widget.
struct Cell {
    Cell(const char* control) : control(control) {}
    Cell(std::string control) : control(std::move(control)) {}
    Cell(QWidget* widget) : widget(widget) {}
    std::string control;
    QWidget* widget = nullptr;
};

// Lays the cells out top to bottom in `columns` columns on `container` (a labelled control takes a
// label and a field column); the tab order follows the cells.
void layOutGrid(QWidget& container, const ControlFactory& factory, const std::vector<Cell>& cells, int columns = 1);
// A named group box holding the cells.
QGroupBox* groupOf(const std::string& name, QWidget* parent, const ControlFactory& factory,
                   const std::vector<Cell>& cells, int columns = 1);
// A PA message group: the group box, its number field with label, and the three mode boxes.
QGroupBox* paGroup(const std::string& name, const std::string& numberControl, QWidget* parent,
                   const ControlFactory& factory);
// `prefix` followed by first .. last ("EntDel1" .. "EntDel16").
std::vector<Cell> numbered(const std::string& prefix, int first, int last, const std::string& suffix = {});
// A named label.
QLabel* namedLabel(const std::string& name, QWidget* parent);

} // namespace kvt::ui
