#include "model/Numb_Class.h"

namespace kvt {

void Numb_Class::factoryDefault(Record r, size_t index)
{
    using namespace NumberRecord;

    r.setText(Description, "");
    r.setText(Number, "");
    r.setNumber(Mode, index == 0 ? kModeContactId : kModeNone);
    for (const FieldDef* f : {&MonitorCall, &SendRestores, &AllowTest})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&BlindDial, &CidGroups, &UsePrefix})
        r.setFlag(*f, false);
    // IgnoreKissoff is left as it is: the factory defaults do not decide it.
}

} // namespace kvt
