/*
 * Describes the bytes of a phone-number record: two texts, a reporting mode and option flags.
 * Numb_Class hands kLayout to RecordStore and sets defaults through the named rows, whose order
 * and offsets are checked at build time.
 */
#pragma once
// Phone-number record: 6 records of 127 bytes, numbers 1 to 6.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::NumberRecord {

inline constexpr size_t kSize = 127;
inline constexpr size_t kCount = 6;

// Takes bytes 0 to 100 and stays out of the panel's memory image, unlike Number, which asks for
// InImage::Yes.
inline constexpr FieldDef Description = field::text("Description", 0, 100);
// The dial string: "0" to "9", "-", "*", "#", "W" and "=".
inline constexpr FieldDef Number = field::text("Number", 101, 16, "", InImage::Yes, CharSet::Dial);
// Reporting mode: 0 "None", 1 "Contact ID", ... 13 "4+2 DTMF".
inline constexpr FieldDef Mode = field::number("Mode", 118, 1, 0, 13);
inline constexpr FieldDef MonitorCall = field::flag("MonitorCall", 119, "Monitor the Call Progress");
inline constexpr FieldDef BlindDial = field::flag("BlindDial", 120, "Dial without a Dial Tone");
inline constexpr FieldDef CidGroups = field::flag("CidGroups", 121, "Use Groups with Contact ID");
inline constexpr FieldDef SendRestores = field::flag("SendRestores", 122, "Send Restores");
inline constexpr FieldDef AllowTest = field::flag("AllowTest", 123, "Send Test Message (Allow Test)");
inline constexpr FieldDef UsePrefix = field::flag("UsePrefix", 124, "Use Dial Prefix");
inline constexpr FieldDef IgnoreKissoff = field::flag("IgnoreKissoff", 125, "Ignore Domestic Kissoff");
inline constexpr FieldDef Reserved = field::reserved(126, 1);

inline constexpr const FieldDef* kFields[] = {
    &Description,  &Number,    &Mode,      &MonitorCall,   &BlindDial, &CidGroups,
    &SendRestores, &AllowTest, &UsePrefix, &IgnoreKissoff, &Reserved,
};
// The texts end at 101 and 118, the mode at 119, the seven flags at 126, and the reserved byte
// closes the record at 127.
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"Numb_Class", kCount, kSize, kFields};

// Factory values give the first number kModeContactId and the other five kModeNone.
inline constexpr uint8_t kModeNone = 0, kModeContactId = 1;

} // namespace kvt::NumberRecord
