#pragma once
// Exchange files (.x16 configurations, .v16 events): one record compressed whole as a raw
// DEFLATE stream, with no header of their own.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace kvt {

inline constexpr size_t kExchangeMaxPlainBytes = 16u << 20;

// FormatError "Invalid File Format" when the bytes do not inflate.
std::vector<uint8_t> inflateExchange(std::span<const uint8_t> fileBytes);

void writeExchangeFile(const std::filesystem::path& path, std::span<const uint8_t> record);
std::vector<uint8_t> readExchangeFile(const std::filesystem::path& path);

} // namespace kvt
