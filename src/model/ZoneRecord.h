/*
 * Lays out a zone at fixed byte offsets: two texts, the entry delay, area and source, one-byte
 * flags, scene and code numbers, then the PA message and four FourTwo bytes. Zone_Class fills
 * these fields with factory values, while assignments and comparisons find them through the
 * layout. Inserting or widening a field shifts the offsets after it and the record size.
 */
#pragma once
// Zone record: 16 records of 155 bytes, zones 1 to 16.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::ZoneRecord {

inline constexpr size_t kSize = 155;
inline constexpr size_t kCount = 16;

inline constexpr FieldDef Description = field::text("Description", 0, 100);
// Sixteen characters in 17 bytes, 101 to 117.
inline constexpr FieldDef LcdName = field::text("LcdName", 101, 16);
// Two bytes, since 9999 does not fit in one; the arguments after the offset are width, minimum and
// maximum.
inline constexpr FieldDef EntryDelay = field::number("EntryDelay", 118, 2, 0, 9999, "Entry Delay");
inline constexpr FieldDef Area = field::number("Area", 120, 1, 0, 2, "Assigned to Area(s)");
// Takes the kSource values defined at the end, 0 to 4.
inline constexpr FieldDef Source = field::number("Source", 121, 1, 0, 4, "Source");
// This flag to SoakTest fill bytes 122 to 139, one byte each.
inline constexpr FieldDef EolResistor = field::flag("EolResistor", 122, "Use 2k2 End of Line Resistor");
inline constexpr FieldDef ActiveInStay = field::flag("ActiveInStay", 123, "Active in Stay Mode");
inline constexpr FieldDef Bypassable = field::flag("Bypassable", 124, "Can be Bypassed");
inline constexpr FieldDef AutoBypass = field::flag("AutoBypass", 125, "Can be Automatically Bypassed");
inline constexpr FieldDef Handover = field::flag("Handover", 126, "Handover");
inline constexpr FieldDef TwoTrigger = field::flag("TwoTrigger", 127, "Two Trigger");
inline constexpr FieldDef Hour24 = field::flag("Hour24", 128, "24 Hour Zone");
inline constexpr FieldDef Hour24Fire = field::flag("Hour24Fire", 129, "24 Hour Fire Zone");
inline constexpr FieldDef Hour24AutoReset = field::flag("Hour24AutoReset", 130, "Auto 24 Hour Reset");
inline constexpr FieldDef DayZone = field::flag("DayZone", 131, "Day Zone");
inline constexpr FieldDef DayZoneArmed = field::flag("DayZoneArmed", 132, "Day Zone when Armed");
inline constexpr FieldDef SirenLockout = field::flag("SirenLockout", 133, "Siren Lockout");
inline constexpr FieldDef AccessDoor = field::flag("AccessDoor", 134, "Access Control Door Input");
inline constexpr FieldDef AccessRex = field::flag("AccessRex", 135, "Access Control REX Input");
inline constexpr FieldDef NotifyMultiple = field::flag("NotifyMultiple", 136, "Notify Multiple Activations");
inline constexpr FieldDef ActivationMonitor = field::flag("ActivationMonitor", 137, "Use Activation Monitor");
inline constexpr FieldDef ArmUnsealed = field::flag("ArmUnsealed", 138, "Arm even if Not Sealed");
inline constexpr FieldDef SoakTest = field::flag("SoakTest", 139, "Soak Test");
inline constexpr FieldDef VibrationSetting = field::number("VibrationSetting", 140, 1, 0, 9, "");
// The three scene numbers share the range 0 to 4 and are 1 after a reset.
inline constexpr FieldDef AlarmScene = field::number("AlarmScene", 141, 1, 0, 4, "Alarm Activated Scene");
inline constexpr FieldDef BypassScene = field::number("BypassScene", 142, 1, 0, 4, "Bypassed Scene");
inline constexpr FieldDef TamperScene = field::number("TamperScene", 143, 1, 0, 4, "Tamper Scene");
// Both CID codes need two bytes because 999 exceeds 255.
inline constexpr FieldDef AlarmCidCode = field::number("AlarmCidCode", 144, 2, 0, 999, "Alarm Activated Code");
inline constexpr FieldDef TamperCidCode = field::number("TamperCidCode", 146, 2, 0, 999, "Tamper Code");
inline constexpr FieldDef VoiceMessage = field::number("VoiceMessage", 148, 1, 0, 99, "Voice Message");
// Occupies two bytes, 149 and 150, and is set with setPa rather than setNumber.
inline constexpr FieldDef PaMessage = field::pa("PaMessage", 149, "Zone Active PA Message");
// The factory value has the kind of event as high hex digit, 0 to 3 in field order, and the zone
// number modulo 9 as low digit: zone 12 gets 0x03, 0x13, 0x23 and 0x33.
inline constexpr FieldDef FourTwoActivation = field::fourTwo("FourTwoActivation", 151, "Zone Activation");
inline constexpr FieldDef FourTwoRestore = field::fourTwo("FourTwoRestore", 152, "Zone Restore");
inline constexpr FieldDef FourTwoBypass = field::fourTwo("FourTwoBypass", 153, "Zone Bypass");
inline constexpr FieldDef FourTwoUnbypass = field::fourTwo("FourTwoUnbypass", 154, "Zone Un-Bypass");

inline constexpr const FieldDef* kFields[] = {
    &Description,  &LcdName,           &EntryDelay,        &Area,          &Source,          &EolResistor,
    &ActiveInStay, &Bypassable,        &AutoBypass,        &Handover,      &TwoTrigger,      &Hour24,
    &Hour24Fire,   &Hour24AutoReset,   &DayZone,           &DayZoneArmed,  &SirenLockout,    &AccessDoor,
    &AccessRex,    &NotifyMultiple,    &ActivationMonitor, &ArmUnsealed,   &SoakTest,        &VibrationSetting,
    &AlarmScene,   &BypassScene,       &TamperScene,       &AlarmCidCode,  &TamperCidCode,   &VoiceMessage,
    &PaMessage,    &FourTwoActivation, &FourTwoRestore,    &FourTwoBypass, &FourTwoUnbypass,
};
// Checks the list against the record size at build time, so a new field needs its pointer above
// and a larger kSize.
static_assert(coversRecord(kFields, kSize));

// The text is the store name printed in comparison lines, as in Zone_Class[0].Area.
inline constexpr RecordLayout kLayout{"Zone_Class", kCount, kSize, kFields};

// Source values.
inline constexpr uint8_t kSourceUnused = 0, kSourceNC = 1, kSourceNO = 2, kSourceRadio = 3, kSourceVib = 4;

} // namespace kvt::ZoneRecord
