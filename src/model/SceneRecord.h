/*
 * Lays out the scenario record for RecordStore through a compile-time field table.
 */
#pragma once
// Scenario record: 4 records of 119 bytes, scenarios 1 to 4 (scene number 0 means none).

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::SceneRecord {

inline constexpr size_t kSize = 119;
inline constexpr size_t kCount = 4;

inline constexpr FieldDef Description = field::text("Description", 0, 100);
// A length byte and 16 characters fill bytes 101 to 117, so Retries lands on 118.
inline constexpr FieldDef Instructions =
    field::text("Instructions", 101, 16, "Instructions", InImage::Yes, CharSet::Digits);
inline constexpr FieldDef Retries = field::number("Retries", 118, 1, 0, 255, "Retries");

inline constexpr const FieldDef* kFields[] = {&Description, &Instructions, &Retries};
// The widths fill the record: 101 + 17 + 1 = 119.
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"Scene_Class", kCount, kSize, kFields};

} // namespace kvt::SceneRecord
