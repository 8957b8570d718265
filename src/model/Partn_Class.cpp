/*
 * Fills one area record with its factory settings when RecordStore::SetDefaults asks for them. The
 * values are the same for each area except the LCD letter, which follows from the index. Bytes not
 * written here keep what the record held.
 */
#include "model/Partn_Class.h"

namespace kvt {

void Partn_Class::factoryDefault(Record r, size_t index)
{
    using namespace AreaRecord;

    // Only the length byte becomes 0; old characters stay in the record behind it.
    r.setText(Description, "");
    // Index 0 gives 'A' (65) and index 1 gives 'B' (66).
    r.setNumber(LcdLetter, static_cast<uint32_t>('A' + index));
    r.setNumber(ExitDelay, 60);
    r.setNumber(TwoTriggerTime, 60);
    r.setNumber(OtlTime, 10);
    r.setNumber(DayZoneKeypadTime, 2);
    r.setNumber(DayZoneOutputTime, 2);
    r.setNumber(StayEntryDelay, 20);
    // Every output sounds for an alarm when armed, output 2 also in stay mode. The two unused
    // bytes of each group are kept.
    for (size_t output = 0; output < kOutputControlGroups; ++output)
        for (size_t flag = 0; flag < kOutputControlFlags; ++flag)
            r.setOutputControl(OutputControl, output, flag,
                               flag == kAlarmWhenArmed || (flag == kAlarmInStayMode && output == 1));
    r.setNumber(ArmKeyKeypads, 0xFF);
    r.setNumber(StayKeyKeypads, 0xFF);
    r.setNumber(TimeZoneMask, 0);
    // The flags are split into a list set to true and a list set to false. A flag named in neither
    // would keep its old value, so a new one has to join one of them.
    for (const FieldDef* f : {&KeyswitchArms, &ChirpPendantArm, &PulseOnArm, &NotifyArmDisarm, &NotifyStayChange})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&ArmOnlySealed,
                              &ArmKeyFirst,
                              &StayKeyFirst,
                              &CodeToArm,
                              &CodeToControl,
                              &ControlToggles,
                              &ControlMomentary,
                              &ControlDisablesDay,
                              &UseKeyswitch,
                              &UseSecondKeyswitch,
                              &ChirpPendantStay,
                              &PulseOnDisarm,
                              &AccessModeAlways,
                              &ArmAtZoneEnd,
                              &DisarmAtZoneStart,
                              &NoExitDelayStay,
                              &NoExitDelayArm,
                              &NoEntryDelayStay,
                              &NoEntryDelayArm,
                              &SpecialStayEntry,
                              &ReportStayAlarms,
                              &NotifyDisarmAfterAlarm,
                              &NotifyDisarmAfterStayAlarm,
                              &NotifyArmAfterExit,
                              &NotifyRestoresAtDisarm})
        r.setFlag(*f, false);
    // Each PA message takes two bytes, so half the field's width is the number of messages to
    // clear.
    for (size_t i = 0; i < PaMessages.width / 2; ++i)
        r.setPa(PaMessages, {}, i);
    r.setNumber(CallScenario, 1);
    r.setNumber(DtmfAccessCode, 0);
    r.setNumber(AccountCode, 0);
    r.setNumber(StatusMessage, 0);
}

} // namespace kvt
