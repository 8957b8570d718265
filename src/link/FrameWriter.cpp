#include "link/FrameWriter.h"

#include "util/Crc16.h"
#include "util/LittleEndian.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kvt {

std::vector<uint8_t> buildFrame(const Frame& f, frame::Direction direction)
{
    using namespace frame;
    if (f.data.size() > kMaxData)
        throw std::invalid_argument("a frame carries at most " + std::to_string(kMaxData) + " data bytes, not " +
                                    std::to_string(f.data.size()));

    const size_t length = kHeaderSize + f.data.size();
    std::vector<uint8_t> bytes(length + kFcsSize);
    bytes[kLeadInOffset] = kLeadIn;
    bytes[kDirectionOffset] = static_cast<uint8_t>(direction);
    bytes[kLengthOffset] = static_cast<uint8_t>(length);
    bytes[kCommandOffset] = f.command;
    writeU16(bytes, kAddressOffset, f.address);
    bytes[kCountOffset] = f.count;
    std::copy(f.data.begin(), f.data.end(), bytes.begin() + kDataOffset);

    // The FCS is the complement of the register, so that the receiver's register over the whole
    // frame ends at the fixed good residue.
    const auto fcs = static_cast<uint16_t>(~Crc16Block(std::span<const uint8_t>(bytes).first(length)));
    writeU16(bytes, length, fcs);
    return bytes;
}

} // namespace kvt
