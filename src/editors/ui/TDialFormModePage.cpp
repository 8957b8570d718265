// The dialler editor's "Mode" page: the dialler mode and the modem protocol.
#include "editors/ui/TDialForm.h"

#include <QHBoxLayout>

namespace kvt::ui {

void TDialForm::modePage(QWidget& page)
{
    auto* layout = new QHBoxLayout(&page);
    layout->addWidget(factory_.control("ModeGrp", &page), 0, Qt::AlignTop);
    layout->addWidget(factory_.control("ProtGrp", &page), 0, Qt::AlignTop);
    layout->addStretch();
}

} // namespace kvt::ui
