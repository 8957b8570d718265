#pragma once
// A 128-bit FNV-1a digest as 32 lower-case hexadecimal digits. It names content that is sent to
// the company database (a site change, an event file) so that sending the same content twice
// is recognised and stored once; it is no protection against someone forging a collision.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace kvt {

class ContentDigest {
public:
    ContentDigest& add(std::span<const uint8_t> bytes);
    ContentDigest& add(const std::string& text);
    // Parts are separated so that ("ab", "c") and ("a", "bc") differ.
    ContentDigest& separator();
    std::string hex() const;

private:
    unsigned __int128 state_ = (static_cast<unsigned __int128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
};

std::string digestOf(std::span<const uint8_t> bytes);

} // namespace kvt
