/*
 * Describes the bytes of a keypad record as a table of field rows: a description followed by
 * one-byte flags. Each row is a named constant, so code such as Kbd_Class can address a field
 * directly, while kFields lists the same rows for code that walks the whole record. kLayout
 * bundles that list with the record's name, count and size, and is what Kbd_Class hands to
 * RecordStore. The build fails if the rows stop matching the size.
 */
#pragma once
// Keypad record: 8 records of 130 bytes, keypads 1 to 8. Which keypads' Arm and Mon / Stay keys
// are active is held per area (ArmKeyKeypads, StayKeyKeypads).

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::KeypadRecord {

// 101 bytes of description plus 29 flags.
inline constexpr size_t kSize = 130;
// Record index 0 is keypad 1.
inline constexpr size_t kCount = 8;

// A capacity of 100 takes 101 bytes: the length at byte 0 and characters from byte 1, so the flags
// start at 101. By the default of field::text, this field is not part of the panel's memory image.
inline constexpr FieldDef Description = field::text("Description", 0, 100);
// The caption speaks for all three area flags; AreaB and AreaC leave theirs empty. The areas are
// independent bytes, so a keypad may belong to several at once.
inline constexpr FieldDef AreaA = field::flag("AreaA", 101, "Assigned to Area(s)");
inline constexpr FieldDef AreaB = field::flag("AreaB", 102);
inline constexpr FieldDef AreaC = field::flag("AreaC", 103);
inline constexpr FieldDef ArmDisarm = field::flag("ArmDisarm", 104, "Arm / Disarm");
inline constexpr FieldDef StayUnstay = field::flag("StayUnstay", 105, "Stay / Unstay");
inline constexpr FieldDef OperateControl = field::flag("OperateControl", 106, "Operate Control Function");
inline constexpr FieldDef BypassZones = field::flag("BypassZones", 107, "Bypass Zones");
inline constexpr FieldDef PanicKey = field::flag("PanicKey", 108, "Enable Dedicated Panic Key");
// Separate from PanicKey, which the factory values switch on while this one stays off.
inline constexpr FieldDef DelayedPanicKey = field::flag("DelayedPanicKey", 109, "Enable Delayed Panic Key");
inline constexpr FieldDef Keys13Panic = field::flag("Keys13Panic", 110, "Enable 1-3 / Panic Keys Combination");
inline constexpr FieldDef Keys46Fire = field::flag("Keys46Fire", 111, "Enable 4-6 / Fire Keys Combination");
inline constexpr FieldDef Keys79Medical = field::flag("Keys79Medical", 112, "Enable 7-9 / Medi Keys Combination");
// The flags from here to BeepLineFail each choose one cause for beeping, independently of the
// others.
inline constexpr FieldDef BeepArmedAlarm = field::flag("BeepArmedAlarm", 113, "Beep for Alarm when Armed");
inline constexpr FieldDef BeepStayAlarm = field::flag("BeepStayAlarm", 114, "Beep for Alarm in Stay Mode");
inline constexpr FieldDef Beep24Hour = field::flag("Beep24Hour", 115, "Beep for 24 Hour Alarm");
inline constexpr FieldDef BeepDayZones = field::flag("BeepDayZones", 116, "Beep for Day Zones");
inline constexpr FieldDef BeepArmedExit = field::flag("BeepArmedExit", 117, "Beep During Armed Exit Delay");
inline constexpr FieldDef BeepStayExit = field::flag("BeepStayExit", 118, "Beep During Stay Exit Delay");
inline constexpr FieldDef BeepEntry = field::flag("BeepEntry", 119, "Beep During Entry Delay");
inline constexpr FieldDef BeepZoneFault = field::flag("BeepZoneFault", 120, "Beep for Zone Fault");
inline constexpr FieldDef BeepKeypadTamper = field::flag("BeepKeypadTamper", 121, "Beep for Keypad Tampers");
inline constexpr FieldDef BeepZoneTamper = field::flag("BeepZoneTamper", 122, "Beep for Zone Tampers");
inline constexpr FieldDef BeepPanelTamper = field::flag("BeepPanelTamper", 123, "Beep for Panel Tampers");
inline constexpr FieldDef BeepPendantPanic = field::flag("BeepPendantPanic", 124, "Beep for Pendant Panics");
inline constexpr FieldDef Beep13Panic = field::flag("Beep13Panic", 125, "Beep for 1-3 / Panic Combination");
inline constexpr FieldDef Beep46Fire = field::flag("Beep46Fire", 126, "Beep for 4-6 / Fire Combination");
inline constexpr FieldDef Beep79Medical = field::flag("Beep79Medical", 127, "Beep for 7-9 / Medi Combination");
inline constexpr FieldDef BeepLineFail = field::flag("BeepLineFail", 128, "Beep for Phone Line Failure");
inline constexpr FieldDef LedsOffArmed = field::flag("LedsOffArmed", 129, "LEDs Off When Armed");

// The rows must stand in offset order, since coversRecord expects each one to begin where the
// previous one ended. A new field needs its constant, a row here and a matching kSize.
inline constexpr const FieldDef* kFields[] = {
    &Description,
    &AreaA,
    &AreaB,
    &AreaC,
    &ArmDisarm,
    &StayUnstay,
    &OperateControl,
    &BypassZones,
    &PanicKey,
    &DelayedPanicKey,
    &Keys13Panic,
    &Keys46Fire,
    &Keys79Medical,
    &BeepArmedAlarm,
    &BeepStayAlarm,
    &Beep24Hour,
    &BeepDayZones,
    &BeepArmedExit,
    &BeepStayExit,
    &BeepEntry,
    &BeepZoneFault,
    &BeepKeypadTamper,
    &BeepZoneTamper,
    &BeepPanelTamper,
    &BeepPendantPanic,
    &Beep13Panic,
    &Beep46Fire,
    &Beep79Medical,
    &BeepLineFail,
    &LedsOffArmed,
};
// The check adds up the widths: the description ends at 101, AreaA moves the next offset to 102,
// and LedsOffArmed at 129 brings the sum to 130. A swapped row or a wrong offset breaks the chain
// and stops the build.
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"Kbd_Class", kCount, kSize, kFields};

} // namespace kvt::KeypadRecord
