#pragma once
// Login tables as bytes, laid out here on their own so that the tests do not lean on the code's
// constants, and the password hash computed bit by bit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::test {

using Bytes = std::vector<std::uint8_t>;

// CRC-16 with the reflected polynomial 0x8408 from 0xFFFF, no final complement, over the text
// lower-cased with blanks and control characters left out.
inline std::uint16_t passwordHash(std::string_view password)
{
    std::uint16_t crc = 0xFFFF;
    for (char ch : password) {
        auto c = static_cast<std::uint8_t>(ch);
        if (c <= 0x20)
            continue;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<std::uint8_t>(c + 32);
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1);
    }
    return crc;
}

// A length byte and the characters, zero-padded to 101 bytes.
inline void putText(Bytes& out, std::string_view text)
{
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), 100 - text.size(), 0);
}

inline void putLe(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline Bytes tableHeader(std::string_view company, std::string_view product, std::int32_t count)
{
    Bytes out;
    putText(out, company);
    putText(out, product);
    putLe(out, 0, 2);
    putLe(out, static_cast<std::uint32_t>(count), 4);
    return out;
}

inline Bytes loginRecord(std::string_view name, std::uint16_t hash, const std::vector<std::uint8_t>& rights)
{
    Bytes out;
    putText(out, name);
    out.push_back(0);
    putLe(out, hash, 2);
    out.insert(out.end(), rights.begin(), rights.end());
    out.insert(out.end(), 32 - rights.size(), 0);
    putLe(out, 0, 4);
    return out;
}

// All 32 rights but 24.
inline std::vector<std::uint8_t> allRightsBut24()
{
    std::vector<std::uint8_t> rights(32, 1);
    rights[24] = 0;
    return rights;
}

inline Bytes defaultTableBytes(std::string_view company = "Security", std::string_view product = "kvt16i",
                               std::string_view name = "VIZUZ", std::string_view password = "DUSK")
{
    Bytes out = tableHeader(company, product, 1);
    const Bytes record = loginRecord(name, passwordHash(password), allRightsBut24());
    out.insert(out.end(), record.begin(), record.end());
    return out;
}

} // namespace kvt::test
