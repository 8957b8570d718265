/*
 * Supplies the factory settings of one output record; RecordStore::SetDefaults calls it once for
 * each index.
 */
#include "model/Output_Class.h"

namespace kvt {

void Output_Class::factoryDefault(Record r, size_t index)
{
    using namespace OutputRecord;
    // Outputs count from 1, so index 3 is output 4 and gets a ResetTime of 600, while index 4 is
    // output 5 and gets 0.
    const size_t output = index + 1;

    r.setText(Description, "");
    r.setNumber(ResetTime, output <= 4 ? 600 : 0);
    r.setNumber(OnDelay, 0);
    r.setNumber(PulseTime, 1);
    for (const FieldDef* f :
         {&OnKeypadPanic, &OnKeypadFire, &OnKeypadMedical, &OnDuress, &OnPendantPanic, &OnZoneTamper, &OnPanelTamper})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&Inverted, &Flash, &SinglePulse, &OneShot, &DtmfControl, &KeypadControl, &DayZonePulse,
                              &Alarm24Pulse, &OnKeypadTamper, &On24HourAlarm, &On24HourFire, &OnMainsFail,
                              &OnLowBattery, &OnLineFail, &OnCallFail, &Blink5s, &SmokeReset})
        r.setFlag(*f, false);
    r.setNumber(TimeZoneMask, 0);
    r.setNumber(AutoTimeZoneMask, 0);
    // An empty PaMessage has number 0 and mode 0, so no message is spoken.
    r.setPa(OnMessage, {});
    r.setPa(OffMessage, {});
    r.setNumber(StatusMessage, 0);
}

} // namespace kvt
