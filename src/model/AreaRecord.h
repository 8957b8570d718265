/*
 * Describes the bytes of an area record as compile-time constants: each FieldDef gives a field's
 * name, offset, size and, where it has them, its limits and caption. kFields lists the fields in
 * offset order, and kLayout joins that list with the record's size and count into one description
 * of the whole store. The offsets are written by hand and follow on from each other, so changing
 * one field's width moves every field behind it. The caption lists at the end name the entries
 * inside the two repeated fields, and static assertions tie their lengths to the layout.
 */
#pragma once
// Area record: 3 records of 295 bytes, areas A, B and C.

#include "model/FieldDef.h"
#include "model/Record.h"
#include "model/RecordLayout.h"

#include <iterator>
#include <string_view>

namespace kvt::AreaRecord {

// Bytes in one record; the last field, StatusMessage, takes byte 294, so the offsets run from 0 to
// 294.
inline constexpr size_t kSize = 295;
// One record for each of the areas A, B and C.
inline constexpr size_t kCount = 3;

// Holds up to 100 characters but takes 101 bytes, 0 to 100, which is why the next field starts at
// 101.
inline constexpr FieldDef Description = field::text("Description", 0, 100);
// The area's letter; stored and defaulted, but nothing edits, prints or sends it.
inline constexpr FieldDef LcdLetter = field::number("LcdLetter", 101, 1, 0, 255, "", InImage::No);
// The numbers after the name are offset, width in bytes, lowest and highest value. A limit of 999
// does not fit in one byte, so this field and the other times take two: 102 and 103 here, with the
// next one at 104.
inline constexpr FieldDef ExitDelay = field::number("ExitDelay", 102, 2, 0, 999, "Exit Delay");
inline constexpr FieldDef TwoTriggerTime = field::number("TwoTriggerTime", 104, 2, 0, 999, "Two Trigger Time");
inline constexpr FieldDef OtlTime = field::number("OtlTime", 106, 2, 0, 999, "Open-To-Long Time");
inline constexpr FieldDef DayZoneKeypadTime =
    field::number("DayZoneKeypadTime", 108, 2, 0, 999, "Day Zone Time for Keypads");
inline constexpr FieldDef DayZoneOutputTime =
    field::number("DayZoneOutputTime", 110, 2, 0, 999, "Day Zone Time for Outputs");
inline constexpr FieldDef StayEntryDelay = field::number("StayEntryDelay", 112, 2, 0, 999, "Stay Mode Entry Delay");
// Takes the 128 bytes from 114 to 241. At 16 bytes a group that makes eight groups, so flag f of
// group g, both counted from 0, is at 114 + 16 * g + f; flag 1 of group 2 is at 147.
inline constexpr FieldDef OutputControl = field::outputControl("OutputControl", 114);
// This and the next two fields are one-byte masks at 242, 243 and 244, so each has room for eight
// bits.
inline constexpr FieldDef ArmKeyKeypads = field::mask("ArmKeyKeypads", 242, "Arm Key Active During Exit Delay");
inline constexpr FieldDef StayKeyKeypads = field::mask("StayKeyKeypads", 243, "Mon / Stay Key Active in Stay Mode");
inline constexpr FieldDef TimeZoneMask = field::mask("TimeZoneMask", 244, "Time Zones");
// From here to NotifyRestoresAtDisarm each setting has a whole byte of its own, not a bit: 30
// flags at offsets 245 to 274. A new flag put between them would shift all the fields that follow.
inline constexpr FieldDef ArmOnlySealed = field::flag("ArmOnlySealed", 245, "Arm only when Sealed");
inline constexpr FieldDef ArmKeyFirst = field::flag("ArmKeyFirst", 246, "Arm Key Before Code");
inline constexpr FieldDef StayKeyFirst = field::flag("StayKeyFirst", 247, "Mon / Stay Key Before Code");
inline constexpr FieldDef CodeToArm = field::flag("CodeToArm", 248, "Code Required to Arm");
inline constexpr FieldDef CodeToControl = field::flag("CodeToControl", 249, "Code Required for Control");
inline constexpr FieldDef ControlToggles = field::flag("ControlToggles", 250, "Control Function Toggles");
inline constexpr FieldDef ControlMomentary = field::flag("ControlMomentary", 251, "Momentary Control Function");
inline constexpr FieldDef ControlDisablesDay = field::flag("ControlDisablesDay", 252, "Control Disables Day Mode");
inline constexpr FieldDef UseKeyswitch = field::flag("UseKeyswitch", 253, "Use the Keyswitch");
inline constexpr FieldDef UseSecondKeyswitch = field::flag("UseSecondKeyswitch", 254, "Use Second Keyswitch");
inline constexpr FieldDef KeyswitchArms = field::flag("KeyswitchArms", 255, "Keyswitch Arms");
inline constexpr FieldDef ChirpPendantArm = field::flag("ChirpPendantArm", 256, "Chirp for Pendant Arming");
inline constexpr FieldDef ChirpPendantStay = field::flag("ChirpPendantStay", 257, "Chirp when Pendant Stays");
inline constexpr FieldDef PulseOnArm = field::flag("PulseOnArm", 258, "Pulse when Arming");
inline constexpr FieldDef PulseOnDisarm = field::flag("PulseOnDisarm", 259, "Pulse when Disarming");
inline constexpr FieldDef AccessModeAlways = field::flag("AccessModeAlways", 260, "Access Mode at All Times");
inline constexpr FieldDef ArmAtZoneEnd = field::flag("ArmAtZoneEnd", 261, "Arm at End of Time Zone(s)");
inline constexpr FieldDef DisarmAtZoneStart = field::flag("DisarmAtZoneStart", 262, "Disarm at Start of Time Zone(s)");
inline constexpr FieldDef NoExitDelayStay = field::flag("NoExitDelayStay", 263, "No Exit Delay for Stay Mode");
inline constexpr FieldDef NoExitDelayArm = field::flag("NoExitDelayArm", 264, "No Exit Delay when Arming");
inline constexpr FieldDef NoEntryDelayStay = field::flag("NoEntryDelayStay", 265, "No Entry Delay for Stay Mode");
inline constexpr FieldDef NoEntryDelayArm = field::flag("NoEntryDelayArm", 266, "No Entry Delay when Arming");
inline constexpr FieldDef SpecialStayEntry = field::flag("SpecialStayEntry", 267, "Use Special Stay Entry Delay");
inline constexpr FieldDef ReportStayAlarms = field::flag("ReportStayAlarms", 268, "Report Alarms in Stay Mode");
inline constexpr FieldDef NotifyArmDisarm = field::flag("NotifyArmDisarm", 269, "Notify Arm & Disarm");
inline constexpr FieldDef NotifyStayChange = field::flag("NotifyStayChange", 270, "Notify Change in Stay");
inline constexpr FieldDef NotifyDisarmAfterAlarm =
    field::flag("NotifyDisarmAfterAlarm", 271, "Notify Disarm After Activation");
inline constexpr FieldDef NotifyDisarmAfterStayAlarm =
    field::flag("NotifyDisarmAfterStayAlarm", 272, "Notify Disarm After Stay Activation");
inline constexpr FieldDef NotifyArmAfterExit = field::flag("NotifyArmAfterExit", 273, "Notify Arm After Exit Delay");
inline constexpr FieldDef NotifyRestoresAtDisarm =
    field::flag("NotifyRestoresAtDisarm", 274, "Notify Restores at Disarm");
// Keeps bytes 275 and 276 accounted for, so the offsets stay without a gap between the last flag
// and PaMessages.
inline constexpr FieldDef Reserved = field::reserved(275, 2);
// Six entries of two bytes each, 277 to 288. The 6 counts entries, while the field's width is 12
// bytes.
inline constexpr FieldDef PaMessages = field::paArray("PaMessages", 277, 6);
// One byte is enough for the values 0 to 4.
inline constexpr FieldDef CallScenario = field::number("CallScenario", 289, 1, 0, 4, "Scenario for Area Calls");
// A plain binary number, unlike the account code below: 1234 is stored as the value 1234, not as
// four nibbles. Leading zeros are therefore not kept, and 0042 is the same value as 42.
inline constexpr FieldDef DtmfAccessCode = field::number("DtmfAccessCode", 290, 2, 0, 9999, "DTMF Access Code");
// Four reporting digits as hexadecimal nibbles, first digit in the highest nibble.
inline constexpr FieldDef AccountCode = field::number("AccountCode", 292, 2, 0, 0xFFFF, "Account Code");
// First of two consecutive message numbers; 0 = none.
inline constexpr FieldDef StatusMessage = field::number("StatusMessage", 294, 1, 0, 99, "Remote Control Messages");

// The layout knows only the fields listed here, so a new FieldDef must be added to this list as
// well, at the place its offset gives it.
inline constexpr const FieldDef* kFields[] = {
    &Description,
    &LcdLetter,
    &ExitDelay,
    &TwoTriggerTime,
    &OtlTime,
    &DayZoneKeypadTime,
    &DayZoneOutputTime,
    &StayEntryDelay,
    &OutputControl,
    &ArmKeyKeypads,
    &StayKeyKeypads,
    &TimeZoneMask,
    &ArmOnlySealed,
    &ArmKeyFirst,
    &StayKeyFirst,
    &CodeToArm,
    &CodeToControl,
    &ControlToggles,
    &ControlMomentary,
    &ControlDisablesDay,
    &UseKeyswitch,
    &UseSecondKeyswitch,
    &KeyswitchArms,
    &ChirpPendantArm,
    &ChirpPendantStay,
    &PulseOnArm,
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
    &NotifyArmDisarm,
    &NotifyStayChange,
    &NotifyDisarmAfterAlarm,
    &NotifyDisarmAfterStayAlarm,
    &NotifyArmAfterExit,
    &NotifyRestoresAtDisarm,
    &Reserved,
    &PaMessages,
    &CallScenario,
    &DtmfAccessCode,
    &AccountCode,
    &StatusMessage,
};
// Checks the list against the record size at compile time. By the offsets above, the last field
// ends at 294 + 1 = 295.
static_assert(coversRecord(kFields, kSize));

// Ties the store's name to its three records of 295 bytes, 885 bytes of records in all.
inline constexpr RecordLayout kLayout{"Partn_Class", kCount, kSize, kFields};

// The flags of one OutputControl group (bytes 0 to 13), by byte; bytes 14 and 15 are not used.
inline constexpr std::string_view kOutputControlCaptions[] = {
    "Alarm when Armed",
    "Alarm in Stay Mode",
    "Chirp when Pendant Used",
    "Zones Sealed when Armed",
    "Pulse when Arming",
    "Day Mode",
    "Any Zones Bypassed",
    "Any Zones Auto Bypassed",
    "Pulse During Entry Delay",
    "Pulse During Exit Delay",
    "Control Function",
    "Follow Arm",
    "Follow Stay",
    "Follow Disarm",
};
// A caption's index is its flag's byte in the group, so the list must have exactly one caption for
// each flag and keep the byte order.
static_assert(std::size(kOutputControlCaptions) == kOutputControlFlags);
// Positions inside a group, not record offsets; they match the first two captions above. In the
// first group they fall on record bytes 114 and 115.
inline constexpr size_t kAlarmWhenArmed = 0;
inline constexpr size_t kAlarmInStayMode = 1;

// The six PaMessages of an area, in record order.
inline constexpr std::string_view kPaMessageCaptions[] = {
    "Entry Period", "Exit Period", "When Armed", "Stay Mode", "When Disarmed", "Door Open Too Long",
};
// The width is in bytes and an entry takes two, so six captions stand for 12 bytes.
static_assert(std::size(kPaMessageCaptions) * 2 == PaMessages.width);

} // namespace kvt::AreaRecord
