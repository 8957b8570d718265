// The areas editor's "Dialler" page: what the dialler reports for the area, its scene and codes.
#include "editors/ui/TPartnForm.h"

#include <QVBoxLayout>

namespace kvt::ui {

void TPartnForm::diallerPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* boxes = new QWidget(&page);
    layOutGrid(*boxes, factory_, {"ASet", "AMoni", "AActiSet", "AMoniSet", "AWait", "ChkRD"});
    layout->addWidget(boxes);
    auto* fields = new QWidget(&page);
    layOutGrid(*fields, factory_, {"AScene", "ADTMF", "AAcnt"});
    layout->addWidget(fields);
    layout->addStretch(1);
}

} // namespace kvt::ui
