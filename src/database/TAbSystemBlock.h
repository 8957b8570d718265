#pragma once
// Block 0 of the container: signature, volume label, block size, format version and the
// updating flag, 89 bytes of fields followed by zeros up to the block's end.
//
//   0  40  Signature       "AbCompoundFile", NUL-padded
//  40  40  VolumeLabel     NUL-padded
//  80   4  AllocationSize  signed 32-bit
//  84   4  Version         "3.1", NUL-padded
//  88   1  Updating        1 while an add is in progress, else 0

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvt {

struct TAbSystemBlock {
    static constexpr std::size_t kSignatureSize = 40;
    static constexpr std::size_t kLabelSize = 40;
    static constexpr std::size_t kFieldsSize = 89;
    static constexpr const char* kSignature = "AbCompoundFile";
    static constexpr const char* kVersion = "3.1";

    std::string Signature = kSignature;
    std::string VolumeLabel;
    std::int32_t AllocationSize = 512;
    std::string Version = kVersion;
    bool Updating = false;

    // The whole block: the fields, then zeros up to blockSize.
    std::vector<std::uint8_t> encode(std::size_t blockSize) const;
    // Reads the fields from the first kFieldsSize bytes; checks nothing.
    static TAbSystemBlock decode(std::span<const std::uint8_t> fields);
    // The signature text of the first kSignatureSize bytes.
    static std::string signatureOf(std::span<const std::uint8_t> first40);
};

} // namespace kvt
