/*
 * Fixes the byte positions of the time-zone fields and publishes them as a layout that the record
 * store, assignments and comparisons work from. Positions, size and field list have to change
 * together.
 */
#pragma once
// Time-zone record: 8 records of 117 bytes, time zones 1 to 8.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::TimeZoneRecord {

inline constexpr size_t kSize = 117;
inline constexpr size_t kCount = 8;

// Capacity is 100 characters but the field takes 101 bytes, so Sunday starts at 101.
inline constexpr FieldDef Description = field::text("Description", 0, 100);
inline constexpr FieldDef Sunday = field::flag("Sunday", 101, "Sunday");
inline constexpr FieldDef Monday = field::flag("Monday", 102, "Monday");
inline constexpr FieldDef Tuesday = field::flag("Tuesday", 103, "Tuesday");
inline constexpr FieldDef Wednesday = field::flag("Wednesday", 104, "Wednesday");
inline constexpr FieldDef Thursday = field::flag("Thursday", 105, "Thursday");
inline constexpr FieldDef Friday = field::flag("Friday", 106, "Friday");
inline constexpr FieldDef Saturday = field::flag("Saturday", 107, "Saturday");
inline constexpr FieldDef Inverted = field::flag("Inverted", 108, "Inverted");
// Whole minutes; the panel ends the end minute at 59 seconds, so a decoded end time has seconds 59.
inline constexpr FieldDef StartTime = field::time("StartTime", 109, "Start Time");
// Each time takes four bytes, 109 to 112 and 113 to 116, which ends the record at 117.
inline constexpr FieldDef EndTime = field::time("EndTime", 113, "End Time");

inline constexpr const FieldDef* kFields[] = {
    &Description, &Sunday,   &Monday,   &Tuesday,   &Wednesday, &Thursday,
    &Friday,      &Saturday, &Inverted, &StartTime, &EndTime,
};
// Checks the field list against the record size at build time.
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"TZone_Class", kCount, kSize, kFields};

} // namespace kvt::TimeZoneRecord
