#pragma once
// Event files: the panel's 1794-byte event buffer with the event location, as a .E16 file
// (the compressed wrapper of configuration files) or a .v16 exchange file (tag 1445).

#include "database/C16File.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace kvt {

inline constexpr size_t kEventBufferBytes = 1794;
inline constexpr uint16_t kEventExchangeTag = 1445;

struct EventFileContents {
    std::string location;
    std::array<uint8_t, kEventBufferBytes> buffer{};
};

enum class EventFileKind { EventFile, Exchange };

// FormatError when the extension is neither .E16 nor .v16 (letter case does not count).
EventFileKind eventFileKind(const std::filesystem::path& path);

// The payloads without their wrappers, for tests and fuzzing.
std::vector<uint8_t> buildEventPayload(const std::string& location, std::span<const uint8_t> buffer);
EventFileContents parseEventPayload(std::span<const uint8_t> payload);
std::vector<uint8_t> buildEventExchange(const std::string& location, std::span<const uint8_t> buffer);
EventFileContents parseEventExchange(std::span<const uint8_t> record);

// Writes whole or not at all; `buffer` must hold exactly 1794 bytes.
void saveEventFile(const std::filesystem::path& path, const std::string& location, std::span<const uint8_t> buffer,
                   const DiagnosticDumps& dumps = {});
// FormatError with the reason when the file is refused.
EventFileContents loadEventFile(const std::filesystem::path& path, const DiagnosticDumps& dumps = {});

} // namespace kvt
