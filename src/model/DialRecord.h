/*
 * Describes the bytes of the single dialler record as compile-time constants. Each FieldDef fixes
 * one field's offset, size and limits; kFields collects them in offset order and kLayout turns the
 * list into the description of the store. Offsets are written by hand, each one being the previous
 * offset plus the previous size, so a changed width must be carried through to the end. The two
 * event lists name the entries of EventScenes and FourTwoCodes by position.
 */
#pragma once
// Dialler record: one record of 98 bytes.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

#include <iterator>
#include <string_view>

namespace kvt::DialRecord {

// The last field, DialHoldoff, takes bytes 96 and 97, which ends the record at 98.
inline constexpr size_t kSize = 98;
inline constexpr size_t kCount = 1;

// Up to 16 characters in 17 bytes, 0 to 16, so Mode follows at 17. The text is tied to the Dial
// character set.
inline constexpr FieldDef DialPrefix = field::text("DialPrefix", 0, 16, "Dial Prefix", InImage::Yes, CharSet::Dial);
// 0 disabled, 1 DTMF (tone), 2 decadic (pulse), 3 reverse decadic, 4 long DTMF.
inline constexpr FieldDef Mode = field::number("Mode", 17, 1, 0, 4);
inline constexpr FieldDef FaxDefeat = field::flag("FaxDefeat", 18, "Enable Fax Defeat");
inline constexpr FieldDef IgnoreLineFail = field::flag("IgnoreLineFail", 19, "Ignore Line Failures");
// Listen masks: 0 "Never", else bit 0 "When Dialling and Disarmed" ... bit 7 "Always".
inline constexpr FieldDef KeypadListen = field::mask("KeypadListen", 20, "Keypads Listen to the Line");
inline constexpr FieldDef Output1Listen = field::mask("Output1Listen", 21, "Output 1 Listen to the Line");
// 0 "Bell 103", 1 "CCITT V21", 2 "Auto Detect".
inline constexpr FieldDef ModemProtocol = field::number("ModemProtocol", 22, 1, 0, 2, "Modem Protocol");
// The twelve Send flags take one byte each, 23 to 34. They are separate from EventScenes, which
// starts at 35 and holds a number per event instead of a yes or no.
inline constexpr FieldDef SendDuress = field::flag("SendDuress", 23, "Send Duress Event");
inline constexpr FieldDef SendMainsFail = field::flag("SendMainsFail", 24, "Send Mains Fail Event");
inline constexpr FieldDef SendBatteryLow = field::flag("SendBatteryLow", 25, "Send Battery Low Event");
inline constexpr FieldDef SendRadioBattery = field::flag("SendRadioBattery", 26, "Send Radio Battery Low Event");
inline constexpr FieldDef SendSystemTamper = field::flag("SendSystemTamper", 27, "Send System Tamper Event");
inline constexpr FieldDef SendLineFail = field::flag("SendLineFail", 28, "Send Line Fail Event");
inline constexpr FieldDef SendSuperviseFail = field::flag("SendSuperviseFail", 29, "Send Radio Supervise Fail Event");
inline constexpr FieldDef SendActivityFail = field::flag("SendActivityFail", 30, "Send Zone Activity Fail Event");
inline constexpr FieldDef SendKeypadPanic = field::flag("SendKeypadPanic", 31, "Send Keypad Panic Event");
inline constexpr FieldDef SendKeypadFire = field::flag("SendKeypadFire", 32, "Send Keypad Fire Event");
inline constexpr FieldDef SendKeypadMedical = field::flag("SendKeypadMedical", 33, "Send Keypad Medical Event");
inline constexpr FieldDef Send24HourVoice = field::flag("Send24HourVoice", 34, "Send 24 Hours to Voice or Domestic");
// One scene number per event of kEventSceneEvents.
inline constexpr FieldDef EventScenes = field::array("EventScenes", 35, 15, 0, 4);
// The upper limit is simply the largest value one byte can hold.
inline constexpr FieldDef AutoAnswerRings = field::number("AutoAnswerRings", 50, 1, 0, 255, "Auto-Answer Rings");
// Codes up to 9999 need two bytes, so this field takes 51 and 52 and the next one starts at 53.
inline constexpr FieldDef OutputDtmf = field::number("OutputDtmf", 51, 2, 0, 9999, "Common DTMF for Outputs");
inline constexpr FieldDef MicDtmf = field::number("MicDtmf", 53, 2, 0, 9999, "Microphone Control DTMF");
// The three CID codes are plain numbers up to 999, two bytes each, at 55, 57 and 59.
inline constexpr FieldDef PanicCid = field::number("PanicCid", 55, 2, 0, 999, "Panic CID Code");
inline constexpr FieldDef FireCid = field::number("FireCid", 57, 2, 0, 999, "Fire CID Code");
inline constexpr FieldDef MedicalCid = field::number("MedicalCid", 59, 2, 0, 999, "Medical CID Code");
// The five voice message numbers stop at 99 and so take one byte each, 61 to 65.
inline constexpr FieldDef PanicVoice = field::number("PanicVoice", 61, 1, 0, 99, "Panic Voice Message");
inline constexpr FieldDef FireVoice = field::number("FireVoice", 62, 1, 0, 99, "Fire Voice Message");
inline constexpr FieldDef MedicalVoice = field::number("MedicalVoice", 63, 1, 0, 99, "Medical Voice Message");
inline constexpr FieldDef MainsVoice = field::number("MainsVoice", 64, 1, 0, 99, "Mains Fail Voice Message");
inline constexpr FieldDef BatteryVoice = field::number("BatteryVoice", 65, 1, 0, 99, "Battery Low Voice Message");
// Seven flags, Sunday to Saturday.
inline constexpr FieldDef TestDays = field::array("TestDays", 66, 7, 0, 1, "Days");
// Whole minutes.
inline constexpr FieldDef TestTime = field::time("TestTime", 73, "Time");
// One 4+2 code per event of kFourTwoCodeEvents.
inline constexpr FieldDef FourTwoCodes = field::array("FourTwoCodes", 77, 17, 0, 255, "Miscellaneous 4+2 Codes");
// Starts at 94 because the 17 codes before it take one byte each: 77 + 17 = 94.
inline constexpr FieldDef MainsFailDelay = field::number("MainsFailDelay", 94, 2, 0, 999, "Mains Fail Dial Delay");
inline constexpr FieldDef DialHoldoff = field::number("DialHoldoff", 96, 2, 0, 999, "Dial Holdoff Delay");

// Reads left to right, then down, in offset order. A field missing from this list is not part of
// the layout.
inline constexpr const FieldDef* kFields[] = {
    &DialPrefix,       &Mode,
    &FaxDefeat,        &IgnoreLineFail,
    &KeypadListen,     &Output1Listen,
    &ModemProtocol,    &SendDuress,
    &SendMainsFail,    &SendBatteryLow,
    &SendRadioBattery, &SendSystemTamper,
    &SendLineFail,     &SendSuperviseFail,
    &SendActivityFail, &SendKeypadPanic,
    &SendKeypadFire,   &SendKeypadMedical,
    &Send24HourVoice,  &EventScenes,
    &AutoAnswerRings,  &OutputDtmf,
    &MicDtmf,          &PanicCid,
    &FireCid,          &MedicalCid,
    &PanicVoice,       &FireVoice,
    &MedicalVoice,     &MainsVoice,
    &BatteryVoice,     &TestDays,
    &TestTime,         &FourTwoCodes,
    &MainsFailDelay,   &DialHoldoff,
};
// Checks the list against the 98 bytes at compile time, so the size and the fields have to be
// changed together.
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"Dial_Class", kCount, kSize, kFields};

// Named values for two of the number fields above: 0 of Mode and 2 of ModemProtocol.
inline constexpr uint8_t kModeDisabled = 0;
inline constexpr uint8_t kProtocolAutoDetect = 2;

// The events of EventScenes, in record order.
inline constexpr std::string_view kEventSceneEvents[] = {
    "Duress Entry",
    "Keypad Panic",
    "Keypad Fire",
    "Keypad Medical",
    "Low Battery",
    "Mains Fail",
    "Phone Line Restore",
    "Radio Device Battery Low",
    "Pendant Battery Low",
    "Keypad Tamper",
    "Tamper Activated",
    "Pendant Panic",
    "Dialler Test",
    "Radio Device Supervise Fail",
    "Zone Activation Timeout",
};
// Entries are one byte, so the width equals the number of events. The index gives the byte: "Low
// Battery" is entry 4 and is stored at 35 + 4 = 39.
static_assert(std::size(kEventSceneEvents) == EventScenes.width);

// The events of FourTwoCodes, in record order.
inline constexpr std::string_view kFourTwoCodeEvents[] = {
    "Tamper Activated",
    "Tamper Cleared",
    "ARM Button Used to Arm",
    "ARM Button Used to Disarm",
    "MON/STAY Button Used",
    "Dialler Test",
    "Low Battery",
    "Battery OK",
    "Mains Fail",
    "Mains OK",
    "Duress Entry",
    "Keypad Panic",
    "Keypad Fire",
    "Keypad Medical",
    "Keypad Panic Cleared",
    "Keypad Fire Cleared",
    "Keypad Medical Cleared",
};
// The order differs from the scene list, so an index must not be carried from one to the other:
// "Keypad Panic" is entry 1 there but entry 11 here, at byte 77 + 11 = 88.
static_assert(std::size(kFourTwoCodeEvents) == FourTwoCodes.width);

} // namespace kvt::DialRecord
