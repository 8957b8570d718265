// The dialler editor's "Audio" page: the microphone code and when the keypad and output 1 listen.
#include "editors/ui/TDialForm.h"

#include <QGridLayout>
#include <QGroupBox>

namespace kvt::ui {

void TDialForm::audioPage(QWidget& page)
{
    auto* layout = new QGridLayout(&page);
    layout->addWidget(groupOf("MicGrp", &page, factory_, {"PADTMF"}), 0, 0, 1, 2);
    layout->addWidget(groupOf("KeypadListenGrp", &page, factory_,
                              {"KDULsn", "KDALsn", "KDSLsn", "KCULsn", "KCALsn", "KCSLsn", "KAnsw", "KAlways"}),
                      1, 0);
    layout->addWidget(groupOf("OutputListenGrp", &page, factory_,
                              {"ODULsn", "ODALsn", "ODSLsn", "OCULsn", "OCALsn", "OCSLsn", "OAnsw", "OAlways"}),
                      1, 1);
    layout->setRowStretch(2, 1);
}

} // namespace kvt::ui
