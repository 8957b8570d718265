// The dialler editor's "Options" page: what the dialler sends, and the test call's days and time.
#include "editors/ui/TDialForm.h"

#include <QGroupBox>
#include <QHBoxLayout>

namespace kvt::ui {

void TDialForm::optionsPage(QWidget& page)
{
    auto* layout = new QHBoxLayout(&page);
    auto* options = new QWidget(&page);
    layOutGrid(*options, factory_,
               {"ChkFax", "ChkIgn", "ChkDur", "ChkMains", "ChkBatt", "ChkRadBat", "ChkSTamp", "ChkLin", "ChkSup",
                "ChkSwt", "ChkPan", "ChkFir", "ChkMed", "Chk24Hr"},
               2);
    layout->addWidget(options);
    layout->addWidget(
        groupOf("TestGrp", &page, factory_, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "TimStart"}), 0,
        Qt::AlignTop);
}

} // namespace kvt::ui
