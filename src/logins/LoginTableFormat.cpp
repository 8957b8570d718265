/*
 * Converts a login table to the fixed-size byte layout and back. Both directions go through the
 * fields in the same order with the same size constants, so a change to one needs the matching
 * change in the other. Writing cuts overlong texts, while reading rejects a length that is too
 * large. Decoding fills a local table and throws on the first bad value, so a caller gets a whole
 * table or none.
 */
#include "logins/LoginTableFormat.h"

#include "util/ByteReader.h"
#include "util/ByteWriter.h"
#include "util/FormatError.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kvt {
namespace {

// 1 + 100 = 101 bytes. The header is then 101 + 101 + 2 + 4 = 208 bytes and a record 101 + 1 + 2 +
// 32 + 4 = 140, which must match the two constants in the header file.
constexpr std::size_t kTextFieldBytes = 1 + OperatorLogin::kNameMax;
constexpr std::size_t kHeaderReservedBytes = 2;
constexpr std::size_t kRecordReservedBytes = 1;
constexpr std::size_t kRecordLinkBytes = 4;

void writeText(ByteWriter& out, const std::string& text)
{
    // Cutting first keeps the length within its one byte. "ABC" becomes the byte 3, the three
    // characters and 97 zeros.
    const std::size_t length = std::min(text.size(), OperatorLogin::kNameMax);
    out.u8(static_cast<std::uint8_t>(length));
    out.text(std::string_view(text).substr(0, length));
    for (std::size_t i = length; i < OperatorLogin::kNameMax; ++i)
        out.u8(0);
}

std::string readText(ByteReader& in, const char* what)
{
    // Takes the whole field before looking at the length, so that the reader stands at the next
    // field however short the text is.
    const std::span<const std::uint8_t> field = in.take(kTextFieldBytes);
    const std::size_t length = field[0];
    if (length > OperatorLogin::kNameMax)
        throw FormatError(std::string("the login table's ") + what + " claims " + std::to_string(length) +
                          " characters, more than its field's " + std::to_string(OperatorLogin::kNameMax));
    return std::string(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

void skip(ByteWriter& out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out.u8(0);
}

} // namespace

std::vector<std::uint8_t> encodeLoginTable(const LoginTable& table)
{
    // The count is read back as a signed number, so a larger one would come out negative.
    if (table.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw FormatError("too many logins for the login table");
    ByteWriter out;
    writeText(out, table.companyName);
    writeText(out, table.productName);
    skip(out, kHeaderReservedBytes);
    out.u32(static_cast<std::uint32_t>(table.size()));
    for (const OperatorLogin& login : table.logins()) {
        writeText(out, login.name);
        skip(out, kRecordReservedBytes);
        out.u16(login.passwordHash);
        out.bytes(login.Rights);
        skip(out, kRecordLinkBytes);
    }
    return out.take();
}

LoginTable decodeLoginTable(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kLoginTableHeaderBytes)
        throw FormatError("the login table is " + std::to_string(bytes.size()) + " bytes, shorter than its " +
                          std::to_string(kLoginTableHeaderBytes) + "-byte header");
    ByteReader in(bytes);
    LoginTable table;
    table.companyName = readText(in, "company name");
    table.productName = readText(in, "product name");
    in.take(kHeaderReservedBytes);
    // Read as signed, the bytes FF FF FF FF give -1 and are rejected before the conversion to an
    // unsigned size below.
    const auto count = static_cast<std::int32_t>(in.u32());
    if (count < 0)
        throw FormatError("the login table's count of logins is negative (" + std::to_string(count) + ")");
    // Whole records only: 300 bytes left give 300 / 140 = 2, so a count of 3 is rejected before a
    // record is read.
    const std::size_t room = in.remaining() / kLoginRecordBytes;
    if (static_cast<std::size_t>(count) > room)
        throw FormatError("the login table claims " + std::to_string(count) + " logins but holds data for " +
                          std::to_string(room));
    for (std::int32_t i = 0; i < count; ++i) {
        OperatorLogin login;
        login.name = readText(in, "login name");
        in.take(kRecordReservedBytes);
        login.passwordHash = in.u16();
        const std::span<const std::uint8_t> rights = in.take(kRightsFlagCount);
        // Flags are copied as they are, so a non-zero value other than 1 survives and still counts
        // as granted.
        std::copy(rights.begin(), rights.end(), login.Rights.begin());
        in.take(kRecordLinkBytes);
        table.append(std::move(login));
    }
    return table;
}

} // namespace kvt
