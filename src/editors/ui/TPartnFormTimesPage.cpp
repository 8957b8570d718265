// The areas editor's "Times & Time Zones" page: the six times and the time zones that arm and
// disarm the area (the picker edits the editor's private mask).
#include "editors/ui/TPartnForm.h"

#include "editors/ui/TTimeZones.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {

void TPartnForm::timesPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* times = new QWidget(&page);
    layOutGrid(*times, factory_, {"PartnExit", "PartnTrig", "PartnOTL", "PartnKbd", "PartnOut", "StayDel"});
    layout->addWidget(times);
    QPushButton* tz = button("TZBtn", &page);
    layout->addWidget(tz);
    auto* boxes = new QWidget(&page);
    layOutGrid(*boxes, factory_, {"SetTZ", "UnsetTZ"});
    layout->addWidget(boxes);
    layout->addStretch(1);
    connect(tz, &QPushButton::clicked, this, [this] { picker_.PickTimeZones(editor_.privateMask(0)); });
}

} // namespace kvt::ui
