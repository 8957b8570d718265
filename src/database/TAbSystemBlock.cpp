/*
 * Translates the container's block 0 between its fields and its bytes, with encode and decode
 * sharing the same offsets. Neither judges the values, so checking the signature, version or block
 * size is left to the caller.
 */
#include "database/TAbSystemBlock.h"

#include "database/ContainerBytes.h"

#include <stdexcept>

namespace kvt {
namespace {

namespace cb = container_bytes;

constexpr std::size_t kSignatureAt = 0;
constexpr std::size_t kLabelAt = 40;
constexpr std::size_t kAllocationSizeAt = 80;
constexpr std::size_t kVersionAt = 84;
constexpr std::size_t kVersionSize = 4;
constexpr std::size_t kUpdatingAt = 88;
// Updating is a single byte at 88, so the fields end at 89.
static_assert(kUpdatingAt + 1 == TAbSystemBlock::kFieldsSize);

} // namespace

std::vector<std::uint8_t> TAbSystemBlock::encode(std::size_t blockSize) const
{
    // This asks for more than TAbFATTable does, which accepts blocks from 12 bytes.
    if (blockSize < kFieldsSize)
        throw std::invalid_argument("a block cannot hold the system block's fields");
    std::vector<std::uint8_t> block(blockSize, 0);
    cb::putText(block, kSignatureAt, kSignatureSize, Signature);
    cb::putText(block, kLabelAt, kLabelSize, VolumeLabel);
    cb::putI32(block, kAllocationSizeAt, AllocationSize);
    cb::putText(block, kVersionAt, kVersionSize, Version);
    block[kUpdatingAt] = Updating ? 1 : 0;
    return block;
}

TAbSystemBlock TAbSystemBlock::decode(std::span<const std::uint8_t> fields)
{
    // 89 bytes are enough whatever the block size, so the fields can be read before AllocationSize
    // is known.
    if (fields.size() < kFieldsSize)
        throw std::invalid_argument("the system block's fields are incomplete");
    TAbSystemBlock block;
    block.Signature = cb::getText(fields, kSignatureAt, kSignatureSize);
    block.VolumeLabel = cb::getText(fields, kLabelAt, kLabelSize);
    block.AllocationSize = cb::getI32(fields, kAllocationSizeAt);
    block.Version = cb::getText(fields, kVersionAt, kVersionSize);
    // Any nonzero byte reads as true, though encode writes only 0 or 1.
    block.Updating = fields[kUpdatingAt] != 0;
    return block;
}

std::string TAbSystemBlock::signatureOf(std::span<const std::uint8_t> first40)
{
    return cb::getText(first40, kSignatureAt, kSignatureSize);
}

} // namespace kvt
