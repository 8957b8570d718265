#pragma once
// Radio-device record: 16 records of 108 bytes, radio devices 1 to 16.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::RadioRecord {

inline constexpr size_t kSize = 108;
inline constexpr size_t kCount = 16;

inline constexpr FieldDef Description = field::text("Description", 0, 100);
// The learnt code; five 0xFF bytes mean no code.
inline constexpr FieldDef RadioCode = field::bytes("RadioCode", 101, 5);
// Raw flag byte of the device, shown in hexadecimal.
inline constexpr FieldDef Flags = field::number("Flags", 106, 1, 0, 255);
inline constexpr FieldDef RadioType = field::number("RadioType", 107, 1, 0, 255, "Radio Type");

inline constexpr const FieldDef* kFields[] = {&Description, &RadioCode, &Flags, &RadioType};
static_assert(coversRecord(kFields, kSize));

inline constexpr RecordLayout kLayout{"Radio_Class", kCount, kSize, kFields};

inline constexpr uint8_t kNoCode = 0xFF;

} // namespace kvt::RadioRecord
