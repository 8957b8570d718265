/*
 * Fills a keypad record with factory values, the same for each keypad: an empty description and
 * every flag of the layout set by one of two lists.
 */
#include "model/Kbd_Class.h"

namespace kvt {

void Kbd_Class::factoryDefault(Record r, size_t)
{
    using namespace KeypadRecord;

    r.setText(Description, "");
    // A flag added to KeypadRecord needs a place in this list or the next, or its default stays
    // undecided.
    for (const FieldDef* f :
         {&AreaA,          &ArmDisarm,       &StayUnstay,       &OperateControl, &BypassZones,   &PanicKey,
          &Keys13Panic,    &Keys46Fire,      &Keys79Medical,    &BeepArmedAlarm, &BeepStayAlarm, &Beep24Hour,
          &BeepDayZones,   &BeepArmedExit,   &BeepStayExit,     &BeepEntry,      &BeepZoneFault, &BeepKeypadTamper,
          &BeepZoneTamper, &BeepPanelTamper, &BeepPendantPanic, &Beep13Panic,    &Beep46Fire,    &Beep79Medical})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&AreaB, &AreaC, &DelayedPanicKey, &BeepLineFail, &LedsOffArmed})
        r.setFlag(*f, false);
}

} // namespace kvt
