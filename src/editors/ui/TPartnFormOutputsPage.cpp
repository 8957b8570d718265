// The areas editor's "Outputs" page: one page per output with the output's label (its description,
// or "Output" and its number) and the 14 functions of the area for that output.
#include "editors/ui/TPartnForm.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {

void TPartnForm::outputsPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* outputs = new QTabWidget(&page);
    outputs->setObjectName("OutputTabs");
    for (size_t output = 1; output <= kOutputControlGroups; ++output) {
        auto* sheet = new QWidget(outputs);
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->addWidget(namedLabel(area_editor::outputPageLabel(output), sheet));
        sheetLayout->addWidget(factory_.control(area_editor::outputChecks(output), sheet));
        outputs->addTab(sheet, QString::number(output));
    }
    layout->addWidget(outputs);
}

} // namespace kvt::ui
