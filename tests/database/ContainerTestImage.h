#pragma once
// Helpers for looking at container images byte by byte. They state the layout on their own
// (offsets and codings written out here), so the tests do not lean on the code's constants.

#include "database/MemoryFile.h"
#include "database/TAbCompoundFile.h"

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::test {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlock = 512;
constexpr std::size_t kRecord = 64;
// The fixed clock's reading and its IEEE-754 bytes, least significant first.
constexpr double kClockReading = 45000.5;
inline const Bytes kClockBytes{0x00, 0x00, 0x00, 0x00, 0x10, 0xF9, 0xE5, 0x40};

inline OleDateSource fixedClock()
{
    return [] { return kClockReading; };
}

inline Bytes le32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

inline std::int32_t i32At(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes.at(at)) | (bytes.at(at + 1) << 8) |
                                     (bytes.at(at + 2) << 16) | (static_cast<std::uint32_t>(bytes.at(at + 3)) << 24));
}

inline void setI32(Bytes& bytes, std::size_t at, std::int32_t value)
{
    const Bytes encoded = le32(value);
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

inline Bytes textField(std::string_view text, std::size_t width)
{
    Bytes field(width, 0);
    std::copy(text.begin(), text.end(), field.begin());
    return field;
}

inline Bytes zeros(std::size_t count) { return Bytes(count, 0); }

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes slice(const Bytes& bytes, std::size_t at, std::size_t count)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
}

inline Bytes blockOf(const Bytes& image, std::size_t block) { return slice(image, block * kBlock, kBlock); }

// Directory record: name[28] id parent type attributes start modified[8] size compressedSize.
inline Bytes record(std::string_view name, std::int32_t id, std::int32_t parent, std::int32_t type,
                    std::int32_t attributes, std::int32_t start, const Bytes& modified, std::int32_t size,
                    std::int32_t compressedSize)
{
    return concat({textField(name, 28), le32(id), le32(parent), le32(type), le32(attributes), le32(start), modified,
                   le32(size), le32(compressedSize)});
}

inline Bytes folderRecord(std::string_view name, std::int32_t id, std::int32_t parent)
{
    return record(name, id, parent, 0, 16, -2, kClockBytes, 0, 0);
}

// Field offsets inside a record, as the tests read them.
constexpr std::size_t kIdAt = 28;
constexpr std::size_t kParentAt = 32;
constexpr std::size_t kTypeAt = 36;
constexpr std::size_t kStartAt = 44;
constexpr std::size_t kSizeAt = 56;
constexpr std::size_t kCompressedAt = 60;

inline std::string nameOfRecord(const Bytes& image, std::size_t at)
{
    std::string name;
    for (std::size_t i = 0; i < 28 && image.at(at + i) != 0; ++i)
        name.push_back(static_cast<char>(image[at + i]));
    return name;
}

// Offset of the named record, searched along the directory chain (a table in block 2 alone).
inline std::size_t recordOffset(const Bytes& image, std::string_view name)
{
    std::int32_t block = 1;
    for (int guard = 0; guard < 128 && block > 0; ++guard) {
        const auto first = static_cast<std::size_t>(block) * kBlock;
        for (std::size_t at = first; at < first + kBlock; at += kRecord)
            if (nameOfRecord(image, at) == name)
                return at;
        block = i32At(image, 2 * kBlock + 4 * static_cast<std::size_t>(block));
    }
    throw std::runtime_error("no record named " + std::string(name));
}

// Entry of block n in a table that lies in block 2 alone.
inline std::int32_t tableEntry(const Bytes& image, std::size_t block) { return i32At(image, 2 * kBlock + 4 * block); }

inline Bytes randomBytes(std::size_t count, unsigned seed = 7)
{
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

// A container in memory, created with the label "KVT16I", 512-byte blocks and the fixed clock.
struct MemoryContainer {
    std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>();
    std::unique_ptr<TAbCompoundFile> file =
        std::make_unique<TAbCompoundFile>(std::make_unique<MemoryFile>(bytes), "KVT16I", 512, fixedClock());

    const Bytes& image() const { return *bytes; }

    bool add(const std::string& name, const Bytes& data)
    {
        return file->AddFile(name, data, static_cast<std::int32_t>(data.size()));
    }

    Bytes read(const std::string& name)
    {
        Bytes data;
        file->OpenFile(name, data);
        return data;
    }
};

// Opens a copy of an image in a fresh container object.
inline std::unique_ptr<TAbCompoundFile> openCopy(const Bytes& image, std::shared_ptr<Bytes>* copy = nullptr)
{
    auto bytes = std::make_shared<Bytes>(image);
    if (copy)
        *copy = bytes;
    auto container = std::make_unique<TAbCompoundFile>("", "", 512, fixedClock());
    container->Open(std::make_unique<MemoryFile>(bytes));
    return container;
}

} // namespace kvt::test
