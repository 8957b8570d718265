/*
 * Describes the bytes of an output record: a description, three timings, a run of flags, two time
 * zone masks and the message numbers. The named rows give access to single fields, and kFields
 * lists the same rows in byte order for code that handles the whole record. kLayout joins that
 * list with the name, count and size. Offsets are written by hand and checked at build time, so
 * inserting a field means moving every row after it.
 */
#pragma once
// Output record: 8 records of 138 bytes, outputs 1 to 8. How each area drives an output is held
// in the area records (OutputControl), not here.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::OutputRecord {

// 101 bytes of description, 6 of timings, 24 flags, 2 masks, 4 bytes of message references and 1
// status message number.
inline constexpr size_t kSize = 138;
// Record index 0 is output 1.
inline constexpr size_t kCount = 8;

inline constexpr FieldDef Description = field::text("Description", 0, 100);
// Values up to 999 do not fit in one byte, so the timings take two, low byte first: 999 is 0x03E7,
// stored as E7 at 101 and 03 at 102.
inline constexpr FieldDef ResetTime = field::number("ResetTime", 101, 2, 0, 999, "Reset Time");
inline constexpr FieldDef OnDelay = field::number("OnDelay", 103, 2, 0, 999, "On Delay");
// Tenths of a second.
inline constexpr FieldDef PulseTime = field::number("PulseTime", 105, 2, 0, 999, "Pulse / Flash Time");
// From here to SmokeReset at byte 130 each option has a byte of its own holding 0 or 1, so they
// are stored independently and can be combined freely.
inline constexpr FieldDef Inverted = field::flag("Inverted", 107, "Inverted");
inline constexpr FieldDef Flash = field::flag("Flash", 108, "Flash");
inline constexpr FieldDef SinglePulse = field::flag("SinglePulse", 109, "Single Pulse");
inline constexpr FieldDef OneShot = field::flag("OneShot", 110, "One Shot-Off Once Reset Expires");
inline constexpr FieldDef DtmfControl = field::flag("DtmfControl", 111, "Controlled via DTMF Phone");
inline constexpr FieldDef KeypadControl = field::flag("KeypadControl", 112, "Controlled via Keypad");
inline constexpr FieldDef DayZonePulse = field::flag("DayZonePulse", 113, "Day Zone Uses Pulse Time");
inline constexpr FieldDef Alarm24Pulse = field::flag("Alarm24Pulse", 114, "24 Hr Alarm Uses Pulse Time");
// The flags from here to OnCallFail each name one condition that switches the output on.
inline constexpr FieldDef OnKeypadPanic = field::flag("OnKeypadPanic", 115, "On for Keypad Panic");
inline constexpr FieldDef OnKeypadFire = field::flag("OnKeypadFire", 116, "On for Keypad Fire");
inline constexpr FieldDef OnKeypadMedical = field::flag("OnKeypadMedical", 117, "On for Keypad Medical");
inline constexpr FieldDef OnDuress = field::flag("OnDuress", 118, "On for Duress Code Use");
inline constexpr FieldDef OnKeypadTamper = field::flag("OnKeypadTamper", 119, "On for Keypad Tamper");
inline constexpr FieldDef OnPendantPanic = field::flag("OnPendantPanic", 120, "On for Pendant Panic");
inline constexpr FieldDef On24HourAlarm = field::flag("On24HourAlarm", 121, "On for 24 Hour Alarm");
inline constexpr FieldDef On24HourFire = field::flag("On24HourFire", 122, "On for 24 Hour Fire Alarm");
inline constexpr FieldDef OnZoneTamper = field::flag("OnZoneTamper", 123, "On for Zone Tamper");
inline constexpr FieldDef OnPanelTamper = field::flag("OnPanelTamper", 124, "On for Panel Tamper");
inline constexpr FieldDef OnMainsFail = field::flag("OnMainsFail", 125, "On for Mains Failure");
inline constexpr FieldDef OnLowBattery = field::flag("OnLowBattery", 126, "On for Low Battery");
inline constexpr FieldDef OnLineFail = field::flag("OnLineFail", 127, "On for Phone Line Failure");
inline constexpr FieldDef OnCallFail = field::flag("OnCallFail", 128, "On for Phone Call Failure");
inline constexpr FieldDef Blink5s = field::flag("Blink5s", 129, "Blink every 5 seconds");
inline constexpr FieldDef SmokeReset = field::flag("SmokeReset", 130, "Intelligent Smoke Reset");
// Bit k stands for time zone k + 1, so time zones 1 and 3 give 1 + 4 = 5. All eight bits are in
// use, which is why the range is 0 to 255.
inline constexpr FieldDef TimeZoneMask = field::mask("TimeZoneMask", 131, "Dependent on Time Zones");
inline constexpr FieldDef AutoTimeZoneMask = field::mask("AutoTimeZoneMask", 132, "Automatic Time Zones");
// Two bytes: the message number at 133 and its mode at 134. leavesOf exposes them as
// "OnMessage.number" and "OnMessage.mode"; OffMessage has the same form at 135 and 136.
inline constexpr FieldDef OnMessage = field::pa("OnMessage", 133, "ON Message");
inline constexpr FieldDef OffMessage = field::pa("OffMessage", 135, "OFF Message");
// First of two consecutive message numbers; 0 = none.
inline constexpr FieldDef StatusMessage = field::number("StatusMessage", 137, 1, 0, 99, "Remote Control Msgs");

// Must follow the offsets exactly, because coversRecord compares each row's offset with the sum of
// the widths before it.
inline constexpr const FieldDef* kFields[] = {
    &Description,   &ResetTime,    &OnDelay,         &PulseTime,     &Inverted,       &Flash,
    &SinglePulse,   &OneShot,      &DtmfControl,     &KeypadControl, &DayZonePulse,   &Alarm24Pulse,
    &OnKeypadPanic, &OnKeypadFire, &OnKeypadMedical, &OnDuress,      &OnKeypadTamper, &OnPendantPanic,
    &On24HourAlarm, &On24HourFire, &OnZoneTamper,    &OnPanelTamper, &OnMainsFail,    &OnLowBattery,
    &OnLineFail,    &OnCallFail,   &Blink5s,         &SmokeReset,    &TimeZoneMask,   &AutoTimeZoneMask,
    &OnMessage,     &OffMessage,   &StatusMessage,
};
// For example, OffMessage at 135 with width 2 requires StatusMessage at 137, whose single byte
// completes the 138.
static_assert(coversRecord(kFields, kSize));

// The layout refers to kFields and does not repeat offsets, so the table above remains the one
// place to edit them.
inline constexpr RecordLayout kLayout{"Output_Class", kCount, kSize, kFields};

} // namespace kvt::OutputRecord
