/*
 * Describes, as compile-time constants, where each pendant field sits in its record. The layout at
 * the end bundles the field table with the record count and size, and RecordStore works from that
 * description. The offsets are also positions in the saved stream, so moving one changes how
 * existing data reads.
 */
#pragma once
// Pendant record: 20 records of 127 bytes, pendants 1 to 20.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::PendantRecord {

inline constexpr size_t kSize = 127;
inline constexpr size_t kCount = 20;

// One length byte plus 100 characters take 101 bytes, so the next field starts at 101.
inline constexpr FieldDef Description = field::text("Description", 0, 100);
// The learnt code; five 0xFF bytes mean no code.
inline constexpr FieldDef PendantCode = field::bytes("PendantCode", 101, 5);
// Raw flag byte, shown in hexadecimal.
inline constexpr FieldDef Flags = field::number("Flags", 106, 1, 0, 255);
inline constexpr FieldDef PendantType = field::number("PendantType", 107, 1, 0, 255, "Pendant Type");
// From here to offset 121 come fourteen one-byte flags; AreaB and AreaC are declared without a
// label of their own.
inline constexpr FieldDef AreaA = field::flag("AreaA", 108, "Assigned to Area(s)");
inline constexpr FieldDef AreaB = field::flag("AreaB", 109);
inline constexpr FieldDef AreaC = field::flag("AreaC", 110);
inline constexpr FieldDef CanArm = field::flag("CanArm", 111, "Can Arm the Panel");
inline constexpr FieldDef CanDisarm = field::flag("CanDisarm", 112, "Can Disarm the Panel");
inline constexpr FieldDef CanEnterStay = field::flag("CanEnterStay", 113, "Can Enter Stay Mode");
inline constexpr FieldDef CanLeaveStay = field::flag("CanLeaveStay", 114, "Can Leave Stay Mode");
inline constexpr FieldDef DisarmInAlarm = field::flag("DisarmInAlarm", 115, "Can Disarm when in Alarm");
inline constexpr FieldDef ControlOn = field::flag("ControlOn", 116, "Control Function On");
inline constexpr FieldDef ControlOff = field::flag("ControlOff", 117, "Control Function Off");
inline constexpr FieldDef OutputsOn = field::flag("OutputsOn", 118, "Turn Outputs On");
inline constexpr FieldDef OutputsOff = field::flag("OutputsOff", 119, "Turn Outputs Off");
inline constexpr FieldDef ImmediatePanic = field::flag("ImmediatePanic", 120, "Immediate Panic");
inline constexpr FieldDef DelayedPanic = field::flag("DelayedPanic", 121, "Delayed Panic");
// Bytes 122 and 123 only hold their place: RecordLayout::find skips reserved rows, and the factory
// defaults leave these bytes as they are.
inline constexpr FieldDef Reserved = field::reserved(122, 2);
inline constexpr FieldDef OutputMask = field::mask("OutputMask", 124, "Controlled Outputs");
inline constexpr FieldDef FourTwoArm = field::fourTwo("FourTwoArm", 125, "Arming");
inline constexpr FieldDef FourTwoDisarm = field::fourTwo("FourTwoDisarm", 126, "Disarming");

// Lookups by name see only the rows listed here, so a new field needs an entry as well as its
// constant.
inline constexpr const FieldDef* kFields[] = {
    &Description,    &PendantCode,  &Flags,        &PendantType,   &AreaA,      &AreaB,         &AreaC,     &CanArm,
    &CanDisarm,      &CanEnterStay, &CanLeaveStay, &DisarmInAlarm, &ControlOn,  &ControlOff,    &OutputsOn, &OutputsOff,
    &ImmediatePanic, &DelayedPanic, &Reserved,     &OutputMask,    &FourTwoArm, &FourTwoDisarm,
};
// The widths fill the record: 101 + 5 + 2 + 14 + 2 + 3 = 127. A table that coversRecord refuses
// stops the build.
static_assert(coversRecord(kFields, kSize));

// 20 records of 127 bytes make 2540 bytes per copy.
inline constexpr RecordLayout kLayout{"Pend_Class", kCount, kSize, kFields};

inline constexpr uint8_t kNoCode = 0xFF;

} // namespace kvt::PendantRecord
