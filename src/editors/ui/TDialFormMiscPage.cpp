// The dialler editor's "Misc" page: the dialling prefix, the delays and codes, the voice
// messages and the contact-ID codes.
#include "editors/ui/TDialForm.h"

#include "editors/ui/DialHelpButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {

void TDialForm::miscPage(QWidget& page, const std::function<void(QWidget*)>& dialHelp)
{
    auto* layout = new QGridLayout(&page);
    auto* prefix = new QWidget(&page);
    layOutGrid(*prefix, factory_, {"Number", "HoldOff", "MainsDel", "OutDTMF", "AutoAns"});
    layout->addWidget(prefix, 0, 0);
    layout->addWidget(dialHelpButton(*this, &page, dialHelp), 0, 1, Qt::AlignTop);
    layout->addWidget(groupOf("VoiceGrp", &page, factory_, {"PanicMsg", "FireMsg", "MediMsg", "MainsMsg", "BattMsg"}),
                      1, 0);
    layout->addWidget(groupOf("CidGrp", &page, factory_, {"PanicCID", "FireCID", "MediCID"}), 1, 1, Qt::AlignTop);
    layout->setRowStretch(2, 1);
}

} // namespace kvt::ui
