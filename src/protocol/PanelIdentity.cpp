/*
 * Converts the identify reply's data field to a PanelIdentity and back, and formats the version
 * for display. Both directions share the offsets in the identify namespace, so a change to the
 * layout reaches them together.
 */
#include "protocol/PanelIdentity.h"

#include "protocol/CheckValues.h"
#include "protocol/ProtocolFault.h"
#include "protocol/SecurityCode.h"
#include "util/LittleEndian.h"

#include <algorithm>

namespace kvt {

using namespace identify;

PanelIdentity decodePanelIdentity(std::span<const uint8_t> data)
{
    // Checked before any field is read, since the reads below reach up to the last of the kSize
    // bytes.
    if (data.size() < kSize)
        throw ProtocolFault("the panel's identify reply has " + std::to_string(data.size()) + " data bytes, " +
                            std::to_string(kSize) + " are needed");
    PanelIdentity id;
    // With the low byte first, 0x6C 0x02 reads as 0x026C, which is 620.
    id.version = readU16(data, kVersionOffset);
    id.type = data[kTypeOffset];
    id.imageAddress = readU16(data, kImageAddressOffset);
    id.imageLength = readU16(data, kImageLengthOffset);
    id.eventAddress = readU16(data, kEventAddressOffset);
    id.modemStandard = data[kModemStandardOffset];
    id.checks = readCheckValues(data, kChecksOffset);
    id.securityCode = parseSecurityCode(data.subspan(kCodeOffset, kSecurityCodeDigits));
    return id;
}

std::vector<uint8_t> encodePanelIdentity(const PanelIdentity& identity)
{
    std::vector<uint8_t> data(kSize);
    writeU16(data, kVersionOffset, identity.version);
    data[kTypeOffset] = identity.type;
    writeU16(data, kImageAddressOffset, identity.imageAddress);
    writeU16(data, kImageLengthOffset, identity.imageLength);
    writeU16(data, kEventAddressOffset, identity.eventAddress);
    data[kModemStandardOffset] = identity.modemStandard;
    writeCheckValues(data, kChecksOffset, identity.checks);
    const SecurityCodeDigits digits = securityCodeDigits(identity.securityCode);
    std::copy(digits.begin(), digits.end(), data.begin() + kCodeOffset);
    return data;
}

std::string formatPanelVersion(uint16_t hundredths)
{
    const unsigned whole = hundredths / 100u;
    const unsigned fraction = hundredths % 100u;
    std::string text = whole == 0 ? std::string() : std::to_string(whole);
    text += '.';
    // The two digits are written one by one to keep a leading zero: 605 leaves a fraction of 5,
    // which gives 0 and 5 and so "6.05", where to_string would give "6.5".
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

} // namespace kvt
