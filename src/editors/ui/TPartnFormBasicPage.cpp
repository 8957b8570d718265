// The areas editor's "Basic Information" page: the status message and the area's options.
#include "editors/ui/TPartnForm.h"

#include <QVBoxLayout>

namespace kvt::ui {

void TPartnForm::basicPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* message = new QWidget(&page);
    layOutGrid(*message, factory_, {"VMsg"});
    layout->addWidget(message);
    auto* options = new QWidget(&page);
    layOutGrid(*options, factory_,
               {"ChkSeal",  "ArmB4",   "MonB4",   "ReqdArm",  "ReqdCtrl",   "CtrlTog",  "CtrlMom",  "CtrlDis",
                "KeyEnabl", "SecKey",  "KeyArms", "ChirpSet", "ChirpMon",   "TwoSet",   "TwoUnset", "AccAll",
                "NoMonEx",  "NoArmEx", "NoMonEn", "NoArmEn",  "ChkStayDel", "ChkStyRep"},
               2);
    layout->addWidget(options);
}

} // namespace kvt::ui
