/*
 * Gives one pendant record its factory settings: no learnt code, area A, and the rights to arm and
 * disarm.
 */
#include "model/Pend_Class.h"

#include <algorithm>

namespace kvt {

void Pend_Class::factoryDefault(Record r, size_t index)
{
    using namespace PendantRecord;
    // Pendants count from 1; pendants 10 and 20 get digit 0.
    const auto nth = static_cast<uint8_t>((index + 1) % 10);

    r.setText(Description, "");
    std::ranges::fill(r.raw(PendantCode), kNoCode);
    r.setNumber(Flags, 0);
    r.setNumber(PendantType, 0);
    for (const FieldDef* f : {&AreaA, &CanArm, &CanDisarm})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&AreaB, &AreaC, &CanEnterStay, &CanLeaveStay, &DisarmInAlarm, &ControlOn, &ControlOff,
                              &OutputsOn, &OutputsOff, &ImmediatePanic, &DelayedPanic})
        r.setFlag(*f, false);
    r.setNumber(OutputMask, 0);
    // Pendant 3 gets 0x63 and 0x73, pendant 10 gets 0x60 and 0x70, and pendant 11 repeats the
    // codes of pendant 1.
    r.setNumber(FourTwoArm, 0x60 + nth);
    r.setNumber(FourTwoDisarm, 0x70 + nth);
}

} // namespace kvt
