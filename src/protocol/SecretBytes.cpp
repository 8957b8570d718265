/*
 * Chooses the byte ranges to mask from a frame's direction and command letter taken together,
 * because the place of the code digits depends on both.
 */
#include "protocol/SecretBytes.h"

#include "link/FrameSecrets.h"
#include "protocol/CommandLetter.h"
#include "protocol/PanelIdentity.h"
#include "protocol/SecurityCode.h"

namespace kvt {

namespace {

std::vector<ByteRange> ranges(size_t frameSize, size_t dataOffset)
{
    const auto r = frameSecretRanges(frameSize, dataOffset, kSecurityCodeDigits);
    return {r.begin(), r.end()};
}

} // namespace

std::vector<ByteRange> secretBytes(frame::Direction direction, uint8_t command, size_t frameSize)
{
    const char letter = static_cast<char>(command);
    if (direction == frame::Direction::ToPanel && letter == command::kSetSecurityCode)
        return ranges(frameSize, 0);
    // Matches the reply only: an identify request to the panel carries no data, so no digits.
    if (direction == frame::Direction::FromPanel && letter == command::kIdentify)
        return ranges(frameSize, identify::kCodeOffset);
    return {};
}

} // namespace kvt
