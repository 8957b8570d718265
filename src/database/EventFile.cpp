/*
 * Converts an event location and its event buffer to and from two file forms. Both share one
 * layout, the zero-terminated location followed by the buffer, written and read by one pair of
 * helpers; the exchange form puts a tag in front. Saving and loading choose the form by extension,
 * then pass the bytes through the C16 or the exchange wrapper.
 */
#include "database/EventFile.h"

#include "database/C16File.h"
#include "database/ExchangeFile.h"
#include "util/ByteReader.h"
#include "util/ByteWriter.h"
#include "util/FileIo.h"
#include "util/FormatError.h"

#include <algorithm>

namespace kvt {
namespace {

// The location is read into a 4096-byte buffer, terminator included.
constexpr size_t kLocationMax = 4095;

void checkBuffer(std::span<const uint8_t> buffer)
{
    if (buffer.size() != kEventBufferBytes)
        throw FormatError("an event buffer has " + std::to_string(kEventBufferBytes) + " bytes, not " +
                          std::to_string(buffer.size()));
}

void writeLocationAndBuffer(ByteWriter& out, const std::string& location, std::span<const uint8_t> buffer)
{
    checkBuffer(buffer);
    // A NUL inside the location would end it early on reading, and the rest of the text would be
    // taken for the buffer. The limit of 4095 is the same one the reader is given.
    if (location.size() > kLocationMax || location.find('\0') != std::string::npos)
        throw FormatError("the event location is too long or holds a NUL character");
    // A location of 5 characters makes 5 + 1 + 1794 = 1800 bytes, and 1802 in the exchange form
    // with its tag.
    out.zeroTerminated(location);
    out.bytes(buffer);
}

EventFileContents readLocationAndBuffer(ByteReader& in)
{
    EventFileContents contents;
    contents.location = in.zeroTerminated(kLocationMax, "event location");
    auto buffer = in.take(kEventBufferBytes);
    std::copy(buffer.begin(), buffer.end(), contents.buffer.begin());
    return contents;
}

} // namespace

EventFileKind eventFileKind(const std::filesystem::path& path)
{
    // Lower case first, so ".E16" and ".e16" give the same kind.
    const std::string ext = lowerCaseExtension(path);
    if (ext == ".e16")
        return EventFileKind::EventFile;
    if (ext == ".v16")
        return EventFileKind::Exchange;
    throw FormatError(path.string() + ": an event file ends in .E16 or .v16");
}

std::vector<uint8_t> buildEventPayload(const std::string& location, std::span<const uint8_t> buffer)
{
    ByteWriter out;
    writeLocationAndBuffer(out, location, buffer);
    return out.take();
}

EventFileContents parseEventPayload(std::span<const uint8_t> payload)
{
    ByteReader in(payload);
    return readLocationAndBuffer(in);
}

std::vector<uint8_t> buildEventExchange(const std::string& location, std::span<const uint8_t> buffer)
{
    ByteWriter out;
    out.u16(kEventExchangeTag);
    writeLocationAndBuffer(out, location, buffer);
    return out.take();
}

EventFileContents parseEventExchange(std::span<const uint8_t> record)
{
    ByteReader in(record);
    // Checked first, so that a record of another kind is refused before its bytes are read as a
    // location.
    if (in.u16() != kEventExchangeTag)
        throw FormatError("The Data File is NOT Compatible With this Version of the Program!");
    return readLocationAndBuffer(in);
}

void saveEventFile(const std::filesystem::path& path, const std::string& location, std::span<const uint8_t> buffer,
                   const DiagnosticDumps& dumps)
{
    // An unknown extension throws here, before anything is built or written.
    switch (eventFileKind(path)) {
    case EventFileKind::EventFile:
        writeC16File(path, kC16FormatWord, "", buildEventPayload(location, buffer), dumps);
        return;
    case EventFileKind::Exchange: writeExchangeFile(path, buildEventExchange(location, buffer)); return;
    }
}

EventFileContents loadEventFile(const std::filesystem::path& path, const DiagnosticDumps& dumps)
{
    switch (eventFileKind(path)) {
    case EventFileKind::EventFile: return parseEventPayload(readC16File(path, C16Expectation{}, dumps).payload);
    case EventFileKind::Exchange: return parseEventExchange(readExchangeFile(path));
    }
    throw FormatError("unknown event file kind");
}

} // namespace kvt
