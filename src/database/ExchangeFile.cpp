/*
 * Wraps one record as a raw DEFLATE stream on disk and unwraps it again, with the inflating step
 * usable on bytes alone.
 */
#include "database/ExchangeFile.h"

#include "database/RawDeflate.h"
#include "util/FileIo.h"
#include "util/FormatError.h"

namespace kvt {

void writeExchangeFile(const std::filesystem::path& path, std::span<const uint8_t> record)
{
    writeFileAtomically(path, rawDeflate(record));
}

std::vector<uint8_t> inflateExchange(std::span<const uint8_t> fileBytes)
{
    try {
        // The plain size is limited to 16 << 20 = 16777216 bytes, so a small file cannot expand
        // without bound.
        return rawInflate(fileBytes, kExchangeMaxPlainBytes);
    } catch (const InflateError&) {
        throw FormatError("Invalid File Format");
    }
}

std::vector<uint8_t> readExchangeFile(const std::filesystem::path& path)
{
    return inflateExchange(readWholeFile(path));
}

} // namespace kvt
