// The dialler editor's "4+2 Codes" page: the seventeen 4+2 reporting codes.
#include "editors/ui/TDialForm.h"

#include "model/DialRecord.h"

#include <QVBoxLayout>

namespace kvt::ui {

void TDialForm::fourTwoPage(QWidget& page)
{
    std::vector<Cell> codes;
    for (const ControlBinding& b : dial_editor::bindings())
        if (b.field == &DialRecord::FourTwoCodes)
            codes.emplace_back(b.control);
    auto* layout = new QVBoxLayout(&page);
    auto* grid = new QWidget(&page);
    layOutGrid(*grid, factory_, codes, 3);
    layout->addWidget(grid);
    layout->addStretch(1);
}

} // namespace kvt::ui
