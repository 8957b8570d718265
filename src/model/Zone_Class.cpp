/*
 * Writes the factory settings of one zone over the whole record, texts included. Entry delay,
 * source, stay mode and the FourTwo bytes depend on the zone number; the other values are the same
 * for each zone.
 */
#include "model/Zone_Class.h"

namespace kvt {

void Zone_Class::factoryDefault(Record r, size_t index)
{
    using namespace ZoneRecord;
    const size_t zone = index + 1;
    // The 4+2 defaults count zones modulo 9, so zone 9 gets no activation code.
    const auto nth = static_cast<uint8_t>(zone % 9);

    r.setText(Description, "");
    r.setText(LcdName, "");
    // Zones 1 and 2 start with 20, the others with 0.
    r.setNumber(EntryDelay, zone <= 2 ? 20 : 0);
    r.setNumber(Area, 0);
    // Zones 9 to 16 start unused.
    r.setNumber(Source, zone <= 8 ? kSourceNC : kSourceUnused);
    r.setFlag(EolResistor, false);
    r.setFlag(ActiveInStay, zone <= 4);
    for (const FieldDef* f : {&Bypassable, &AutoBypass, &NotifyMultiple})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&Handover, &TwoTrigger, &Hour24, &Hour24Fire, &Hour24AutoReset, &DayZone, &DayZoneArmed,
                              &SirenLockout, &AccessDoor, &AccessRex, &ActivationMonitor, &ArmUnsealed, &SoakTest})
        r.setFlag(*f, false);
    r.setNumber(VibrationSetting, 0);
    r.setNumber(AlarmScene, 1);
    r.setNumber(BypassScene, 1);
    r.setNumber(TamperScene, 1);
    r.setNumber(AlarmCidCode, 130);
    r.setNumber(TamperCidCode, 137);
    r.setNumber(VoiceMessage, 1);
    r.setPa(ZoneRecord::PaMessage, {});
    // The high hex digit separates the four events; zones 10 to 16 repeat the values of zones 1 to
    // 7.
    r.setNumber(FourTwoActivation, nth);
    r.setNumber(FourTwoRestore, 0x10 + nth);
    r.setNumber(FourTwoBypass, 0x20 + nth);
    r.setNumber(FourTwoUnbypass, 0x30 + nth);
}

} // namespace kvt
