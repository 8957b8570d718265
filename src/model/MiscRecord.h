/*
 * Describes the single record of panel-wide options as a table of field rows: spare space, flags,
 * announcement references and four one-byte numbers. Misc_Class passes kLayout to RecordStore and
 * uses the named rows to set defaults, while kFields gives the same rows in byte order for walking
 * the record. The announcement captions are kept in a separate table, because one field row covers
 * all eight references.
 */
#pragma once
// Miscellaneous record: one record of 70 bytes. In the configuration stream the site notes
// follow it (see Misc_Class).

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

#include <iterator>
#include <string_view>

namespace kvt::MiscRecord {

// 34 spare bytes, 13 flags, 3 reserved bytes, 16 bytes of message references and 4 numbers.
inline constexpr size_t kSize = 70;
inline constexpr size_t kCount = 1;

// Two texts of capacity 16 that nothing edits, sends or prints; the defaults empty them.
inline constexpr FieldDef ReservedText1 = field::reserved(0, 17);
// 17 bytes are a length byte plus 16 characters. As the kind is Reserved and not Text, leavesOf
// yields nothing for it, so it cannot be named or changed as a value.
inline constexpr FieldDef ReservedText2 = field::reserved(17, 17);
inline constexpr FieldDef MainsIgnore = field::flag("MainsIgnore", 34, "Mains Detection");
inline constexpr FieldDef Output1Siren = field::flag("Output1Siren", 35, "Output 1");
inline constexpr FieldDef Output2Siren = field::flag("Output2Siren", 36, "Output 2");
inline constexpr FieldDef LedsOffIdle = field::flag("LedsOffIdle", 37, "Leds on Keypad");
// 1 = zone tampers are ignored during the exit delay.
inline constexpr FieldDef TampersIgnoredInExit = field::flag("TampersIgnoredInExit", 38, "Disregard Zone Tampers");
inline constexpr FieldDef InstallerDirectAccess = field::flag("InstallerDirectAccess", 39, "Installer Direct Access");
inline constexpr FieldDef InstallerLockout = field::flag("InstallerLockout", 40, "Installer Lockout");
inline constexpr FieldDef AreaCShared = field::flag("AreaCShared", 41, "Area C Operation");
inline constexpr FieldDef TamperEol = field::flag("TamperEol", 42, "Tamper Input Termination");
inline constexpr FieldDef KeyswitchTamperEol = field::flag("KeyswitchTamperEol", 43, "Keyswitch Tamper");
inline constexpr FieldDef Keyswitch1Edge = field::flag("Keyswitch1Edge", 44, "Keyswitch 1 Operation");
inline constexpr FieldDef Keyswitch2Edge = field::flag("Keyswitch2Edge", 45, "Keyswitch 2 Operation");
inline constexpr FieldDef RemoteOutputs = field::flag("RemoteOutputs", 46, "Remote Outputs");
// Fills bytes 47 to 49 so that the rows stay gapless; Misc_Class::factoryDefault does not write
// them.
inline constexpr FieldDef Reserved = field::reserved(47, 3);
// Eight references of two bytes each, message number before mode. Reference i starts at 50 + 2 *
// i, so "Any Zone Tamper", index 3, uses bytes 56 and 57.
inline constexpr FieldDef PaMessages = field::paArray("PaMessages", 50, 8);
inline constexpr FieldDef ZoneScanCount = field::number("ZoneScanCount", 66, 1, 0, 31, "Zone Scan Count");
inline constexpr FieldDef DuressDigit = field::number("DuressDigit", 67, 1, 0, 9, "Duress Digit");
// The range 0 to 255 is all that one byte can hold; a longer period would need a wider field and
// would move the offset after it.
inline constexpr FieldDef RadioSupervisoryPeriod =
    field::number("RadioSupervisoryPeriod", 68, 1, 0, 255, "Radio Supervisory Period");
inline constexpr FieldDef ZoneActivationTimeout =
    field::number("ZoneActivationTimeout", 69, 1, 0, 255, "Zone Activation Timeout");

// Kept in offset order with the reserved rows included; leaving one out would look like a gap to
// coversRecord.
inline constexpr const FieldDef* kFields[] = {
    &ReservedText1,
    &ReservedText2,
    &MainsIgnore,
    &Output1Siren,
    &Output2Siren,
    &LedsOffIdle,
    &TampersIgnoredInExit,
    &InstallerDirectAccess,
    &InstallerLockout,
    &AreaCShared,
    &TamperEol,
    &KeyswitchTamperEol,
    &Keyswitch1Edge,
    &Keyswitch2Edge,
    &RemoteOutputs,
    &Reserved,
    &PaMessages,
    &ZoneScanCount,
    &DuressDigit,
    &RadioSupervisoryPeriod,
    &ZoneActivationTimeout,
};
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"Misc_Class", kCount, kSize, kFields};

// The eight PaMessages, in record order.
inline constexpr std::string_view kPaMessageCaptions[] = {
    "Mains Fail",    "Panel Battery Low", "Panel Tamper", "Any Zone Tamper",
    "Pendant Panic", "Keypad Panic",      "Keypad Fire",  "Keypad Medical",
};
// Each reference is two bytes wide, so 8 captions * 2 must equal the field's 16 bytes. Changing
// the number of references without the captions stops the build.
static_assert(std::size(kPaMessageCaptions) * 2 == PaMessages.width);

} // namespace kvt::MiscRecord
