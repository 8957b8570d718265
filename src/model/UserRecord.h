/*
 * Describes a user as a fixed run of bytes: name, code, time-zone mask, one-byte flags and two
 * FourTwo bytes. The layout at the end joins the fields to a store name, and User_Class,
 * assignments and comparisons reach the bytes through it. The installer shares this format, so
 * loops over users have to stop before the last record.
 */
#pragma once
// User record: 51 records of 127 bytes. Records 0 to 49 are users 1 to 50, record 50 the installer.

#include "model/FieldDef.h"
#include "model/RecordLayout.h"

namespace kvt::UserRecord {

inline constexpr size_t kSize = 127;
inline constexpr size_t kCount = 51;
// Also the index just past the last user; kInstaller here and kInstallerRecord in
// SiteAssignment.cpp have to move with it.
inline constexpr size_t kUserCount = 50;
// Record index of the installer; the image decoder takes only its code.
inline constexpr size_t kInstaller = 50;

inline constexpr FieldDef Name = field::text("Name", 0, 100);
// Six digits in seven bytes, 101 to 107. The digit set makes an assignment with other characters
// fail.
inline constexpr FieldDef Code = field::text("Code", 101, 6, "", InImage::Yes, CharSet::Digits);
inline constexpr FieldDef TimeZoneMask = field::mask("TimeZoneMask", 108, "Dependent on Time Zones");
// From here to CanEnterInstaller the flags take one byte each, 109 to 124.
inline constexpr FieldDef AreaA = field::flag("AreaA", 109);
inline constexpr FieldDef AreaB = field::flag("AreaB", 110);
inline constexpr FieldDef AreaC = field::flag("AreaC", 111);
inline constexpr FieldDef CanArm = field::flag("CanArm", 112, "Can Arm the Panel");
inline constexpr FieldDef CanDisarm = field::flag("CanDisarm", 113, "Can Disarm the Panel");
inline constexpr FieldDef CanEnterStay = field::flag("CanEnterStay", 114, "Can Enter Stay Mode");
inline constexpr FieldDef CanLeaveStay = field::flag("CanLeaveStay", 115, "Can Leave Stay Mode");
inline constexpr FieldDef CanControl = field::flag("CanControl", 116, "Can Use the Control Function");
inline constexpr FieldDef CanOverrideOtl = field::flag("CanOverrideOtl", 117, "Can Override the OTL Timer");
inline constexpr FieldDef CanChangePhoneNumbers = field::flag("CanChangePhoneNumbers", 118, "Can Change Phone Numbers");
inline constexpr FieldDef CanChangeClock = field::flag("CanChangeClock", 119, "Can Change the Real Time Clock");
inline constexpr FieldDef CanPrintEvents = field::flag("CanPrintEvents", 120, "Can Print the Event Buffer");
inline constexpr FieldDef CanAnswerPhone = field::flag("CanAnswerPhone", 121, "Can Answer the Phone");
inline constexpr FieldDef CanChangeOwnCode = field::flag("CanChangeOwnCode", 122, "Can Change Their OWN User Code");
inline constexpr FieldDef CanChangeOtherCodes = field::flag("CanChangeOtherCodes", 123, "Can Change Other User Codes");
inline constexpr FieldDef CanEnterInstaller = field::flag("CanEnterInstaller", 124, "Can Enter Installer Mode");
// Factory values have 4 here and 5 in FourTwoDisarm as the high hex digit, with the last digit of
// the user number below: user 12 gets 0x42 and 0x52.
inline constexpr FieldDef FourTwoArm = field::fourTwo("FourTwoArm", 125, "Arming");
inline constexpr FieldDef FourTwoDisarm = field::fourTwo("FourTwoDisarm", 126, "Disarming");

// Comparisons list differences in this order.
inline constexpr const FieldDef* kFields[] = {
    &Name,
    &Code,
    &TimeZoneMask,
    &AreaA,
    &AreaB,
    &AreaC,
    &CanArm,
    &CanDisarm,
    &CanEnterStay,
    &CanLeaveStay,
    &CanControl,
    &CanOverrideOtl,
    &CanChangePhoneNumbers,
    &CanChangeClock,
    &CanPrintEvents,
    &CanAnswerPhone,
    &CanChangeOwnCode,
    &CanChangeOtherCodes,
    &CanEnterInstaller,
    &FourTwoArm,
    &FourTwoDisarm,
};
static_assert(coversRecord(kFields, kSize));

// The address of this object identifies the user store when an installer code is assigned, so it
// has to stay a single inline object.
inline constexpr RecordLayout kLayout{"User_Class", kCount, kSize, kFields};

} // namespace kvt::UserRecord
