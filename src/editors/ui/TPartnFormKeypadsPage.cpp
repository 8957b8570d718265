// The areas editor's "Keypads" page: the keypads whose Arm key is active during the exit delay and
// whose Stay key is active throughout stay mode.
#include "editors/ui/TPartnForm.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace kvt::ui {

void TPartnForm::keypadsPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(groupOf("ArmKeyGrp", &page, factory_, numbered("KA", 1, 8), 4));
    layout->addWidget(groupOf("StayKeyGrp", &page, factory_, numbered("KS", 1, 8), 4));
    layout->addStretch(1);
}

} // namespace kvt::ui
