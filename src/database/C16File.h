#pragma once
// The compressed wrapper of configuration (.C16) and event (.E16) files: a plain image of
// format word, protection text and payload, compressed as one raw DEFLATE stream whose bytes
// are stored in reverse order.

#include "util/FormatError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

inline constexpr uint16_t kC16FormatWord = 1538;
// The largest plain image a reader inflates: far above any configuration or event file.
inline constexpr size_t kC16MaxPlainBytes = 16u << 20;

struct C16Contents {
    uint16_t formatWord = 0;
    std::vector<uint8_t> payload;
};

// The accepted range of format words and the protection text a reader expects.
struct C16Expectation {
    uint16_t lowest = 0;
    uint16_t highest = kC16FormatWord;
    std::string protection;
};

// The plain image, before compression (what the diagnostic dumps hold).
std::vector<uint8_t> buildC16Plain(uint16_t formatWord, std::string_view protection, std::span<const uint8_t> payload);
// The file's bytes: the plain image compressed and reversed.
std::vector<uint8_t> wrapC16(std::span<const uint8_t> plain);

// Inflates the file's bytes back to the plain image; FormatError "Invalid File Format" when
// that fails.
std::vector<uint8_t> unwrapC16(std::span<const uint8_t> fileBytes);
// Checks the plain image's format word and protection text and returns its payload;
// FormatError with the reason otherwise.
C16Contents parseC16Plain(std::span<const uint8_t> plain, const C16Expectation& expect);

// Where the diagnostic dumps of plain images go ("CFGO.dmp" when writing, "CFGI.dmp" when
// reading); no folder, no dumps. The "debug" marker in the program's folder switches them on.
struct DiagnosticDumps {
    std::optional<std::filesystem::path> folder;

    // Switched on by a file named "debug" in `folder`; the dumps are then written there.
    static DiagnosticDumps switchedOnIn(const std::filesystem::path& folder);
};

void writeC16File(const std::filesystem::path& path, uint16_t formatWord, std::string_view protection,
                  std::span<const uint8_t> payload, const DiagnosticDumps& dumps = {});
C16Contents readC16File(const std::filesystem::path& path, const C16Expectation& expect,
                        const DiagnosticDumps& dumps = {});

} // namespace kvt
