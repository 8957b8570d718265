/*
 * Converts between a payload and the bytes of a wrapped file. Writing runs buildC16Plain and then
 * wrapC16; reading runs unwrapC16 and then parseC16Plain, undoing the steps in reverse. When dumps
 * are switched on, the plain image between the two steps is also written to a fixed file name,
 * replacing the previous dump.
 */
#include "database/C16File.h"

#include "database/RawDeflate.h"
#include "util/ByteReader.h"
#include "util/ByteWriter.h"
#include "util/FileIo.h"

#include <algorithm>

namespace kvt {
namespace {

// The protection text's length is a signed 32-bit number below 256.
constexpr int32_t kProtectionLimit = 256;

} // namespace

// The image is a 2-byte format word, a 4-byte length, the protection text and the payload: 3
// characters and 10 payload bytes give 19 bytes. The payload's length is not stored, so it must
// come last.
std::vector<uint8_t> buildC16Plain(uint16_t formatWord, std::string_view protection, std::span<const uint8_t> payload)
{
    if (protection.size() >= kProtectionLimit)
        throw FormatError("the protection text is longer than 255 characters");
    ByteWriter out;
    out.u16(formatWord);
    out.u32(static_cast<uint32_t>(protection.size()));
    out.text(protection);
    out.bytes(payload);
    return out.take();
}

std::vector<uint8_t> wrapC16(std::span<const uint8_t> plain)
{
    auto compressed = rawDeflate(plain);
    std::reverse(compressed.begin(), compressed.end());
    return compressed;
}

// Turns the bytes round before inflating, with kC16MaxPlainBytes as the limit on the output.
// InflateError becomes FormatError, so callers handle a bad stream like any other format fault.
std::vector<uint8_t> unwrapC16(std::span<const uint8_t> fileBytes)
{
    std::vector<uint8_t> compressed(fileBytes.rbegin(), fileBytes.rend());
    try {
        return rawInflate(compressed, kC16MaxPlainBytes);
    } catch (const InflateError&) {
        throw FormatError("Invalid File Format");
    }
}

C16Contents parseC16Plain(std::span<const uint8_t> plain, const C16Expectation& expect)
{
    ByteReader in(plain);
    C16Contents contents;
    contents.formatWord = in.u16();
    if (contents.formatWord < expect.lowest || contents.formatWord > expect.highest)
        throw FormatError("the file's format " + std::to_string(contents.formatWord) +
                          " is not one this program reads");
    // A stored 0xFFFFFFFF becomes -1 here and is refused below, before the cast to size_t could
    // make it a huge count.
    auto length = static_cast<int32_t>(in.u32());
    if (length < 0 || length >= kProtectionLimit)
        throw FormatError("the file's protection text is damaged");
    auto text = in.take(static_cast<size_t>(length));
    std::string protection(text.begin(), text.end());
    // A file without protection text is accepted whatever the reader expects; any other text must
    // match exactly.
    if (!protection.empty() && protection != expect.protection)
        throw FormatError("the file is protected by another text");
    auto rest = in.rest();
    contents.payload.assign(rest.begin(), rest.end());
    return contents;
}

void writeC16File(const std::filesystem::path& path, uint16_t formatWord, std::string_view protection,
                  std::span<const uint8_t> payload, const DiagnosticDumps& dumps)
{
    auto plain = buildC16Plain(formatWord, protection, payload);
    if (dumps.folder)
        writeFileAtomically(*dumps.folder / "CFGO.dmp", plain);
    writeFileAtomically(path, wrapC16(plain));
}

C16Contents readC16File(const std::filesystem::path& path, const C16Expectation& expect, const DiagnosticDumps& dumps)
{
    auto plain = unwrapC16(readWholeFile(path));
    // Dumped before parsing, so an image that parseC16Plain refuses can still be looked at.
    if (dumps.folder)
        writeFileAtomically(*dumps.folder / "CFGI.dmp", plain);
    return parseC16Plain(plain, expect);
}

DiagnosticDumps DiagnosticDumps::switchedOnIn(const std::filesystem::path& folder)
{
    DiagnosticDumps dumps;
    std::error_code ec;
    // An empty folder would make the path just "debug" in the current directory, hence the first
    // test. With the error code, a failed lookup counts as no marker instead of throwing.
    if (!folder.empty() && std::filesystem::exists(folder / "debug", ec))
        dumps.folder = folder;
    return dumps;
}

} // namespace kvt
