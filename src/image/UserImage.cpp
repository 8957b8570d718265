/*
 * Converts users between their records and the nine-byte slots of block 3, with their 4+2 arm and
 * disarm codes in two separate tables of block 2. Encode first fills the whole of block 3 and then
 * overwrites one slot per record. The installer's slot is written in full, but decoding takes only
 * the code from it.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"

#include <algorithm>

namespace kvt::image {
namespace {

namespace U = UserRecord;

// Slot 50 is the installer: the panel keeps its flags, but only its code is read back.
constexpr size_t kInstallerSlot = 50;

// User 2 starts at 936 + 2 x 9 = 954: code in 954 to 959, flags in 960 and 961, time zone mask in
// 962.
std::span<uint8_t> slot(Image image, size_t u) { return image.subspan(kUserSlots + u * kUserSlotSize, kUserSlotSize); }
std::span<const uint8_t> slot(ConstImage image, size_t u)
{
    return image.subspan(kUserSlots + u * kUserSlotSize, kUserSlotSize);
}

} // namespace

void encodeUsers(const User_Class& users, Image out)
{
    // Replaces the zeros left by the caller, so a slot without a record holds the end marker in
    // all nine bytes.
    auto block = out.subspan(kBlocks[2].offset, kBlocks[2].length);
    std::fill(block.begin(), block.end(), kEndOfDigits);
    for (size_t u = 0; u < users.count(); ++u) {
        ConstRecord r = users.record(u);
        auto s = slot(out, u);
        writeDecimalDigits(s.first(kUserSlotCodeDigits), r.text(U::Code));
        s[kUserSlotFlags1] = packFlags(r, U::AreaA, 8);
        s[kUserSlotFlags2] = packFlags(r, U::CanOverrideOtl, 8);
        s[kUserSlotTimeZoneMask] = static_cast<uint8_t>(r.number(U::TimeZoneMask));
        // The 4+2 tables have 50 entries each. Index 50 would hit byte 846, the first user's
        // disarm code, and byte 896, the first pendant's arm code.
        if (u == kInstallerSlot)
            continue;
        out[kUserFourTwoArm + u] = fourTwoToCodeByte(static_cast<uint8_t>(r.number(U::FourTwoArm)));
        out[kUserFourTwoDisarm + u] = fourTwoToCodeByte(static_cast<uint8_t>(r.number(U::FourTwoDisarm)));
    }
}

void decodeUsers(ConstImage in, User_Class& users)
{
    for (size_t u = 0; u < users.count(); ++u) {
        Record r = users.record(u);
        auto s = slot(in, u);
        r.setText(U::Code, readDecimalDigits(s.first(kUserSlotCodeDigits)));
        // The installer record keeps whatever flags, time zone mask and 4+2 codes it had before
        // the decode.
        if (u == kInstallerSlot)
            continue;
        r.setNumber(U::TimeZoneMask, s[kUserSlotTimeZoneMask]);
        unpackFlags(r, U::AreaA, 8, s[kUserSlotFlags1]);
        unpackFlags(r, U::CanOverrideOtl, 8, s[kUserSlotFlags2]);
        r.setNumber(U::FourTwoArm, codeByteToFourTwo(in[kUserFourTwoArm + u]));
        r.setNumber(U::FourTwoDisarm, codeByteToFourTwo(in[kUserFourTwoDisarm + u]));
    }
}

} // namespace kvt::image
