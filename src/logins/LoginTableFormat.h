#pragma once
// The login table as the customer database's root entry "preferences" stores it:
//
//   header, 208 bytes
//     0  101  company name: length byte (0 to 100), then the characters, zero-padded
//   101  101  product name: the same
//   202    2  reserved (written 0, ignored)
//   204    4  record count, signed 32-bit little-endian
//   then count login records of 140 bytes each, in list order
//     0  101  login name: length byte (0 to 100), then the characters, zero-padded
//   101    1  reserved (written 0)
//   102    2  password hash, 16-bit little-endian
//   104   32  Rights[0..31], one byte each, 1 allowed, 0 not
//   136    4  reserved (written 0, ignored)

#include "logins/LoginTable.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kvt {

inline constexpr std::size_t kLoginTableHeaderBytes = 208;
inline constexpr std::size_t kLoginRecordBytes = 140;

std::vector<std::uint8_t> encodeLoginTable(const LoginTable& table);
// FormatError with the reason when the bytes are not a whole table: a negative count, more
// records than the data holds, a text longer than its field. Bytes after the last record are
// ignored.
LoginTable decodeLoginTable(std::span<const std::uint8_t> bytes);

} // namespace kvt
