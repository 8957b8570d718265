#include "util/InstanceChannelName.h"

#include <cstdint>
#include <cstdio>

namespace kvt {
namespace {

// FNV-1a, 64 bits: the name must be the same in every build and on every machine, which
// std::hash does not promise.
uint64_t fnv1a(const std::string& bytes)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace

std::string instanceChannelName(const std::filesystem::path& dataFolder)
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), ec);
    if (ec)
        folder = std::filesystem::absolute(dataFolder).lexically_normal();
    // "dir/" and "dir" are one folder.
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(text)));
    return std::string("kvt16i-") + hex;
}

} // namespace kvt
