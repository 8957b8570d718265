// Opens a fuzzed container image in memory, reads every entry, changes it and opens the result
// again. An input that starts with the container's signature is the image itself; any other
// input is a list of byte edits (two offset bytes and one value) to a well-formed container,
// which reaches the deep checks far sooner than random images would.

#include "database/ECompoundFileError.h"
#include "database/MemoryFile.h"
#include "database/TAbCompoundFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr char kSignature[] = "AbCompoundFile";

Bytes payload(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 23);
    return bytes;
}

const Bytes& wellFormedImage()
{
    static const Bytes image = [] {
        auto bytes = std::make_shared<Bytes>();
        kvt::TAbCompoundFile container(std::make_unique<kvt::MemoryFile>(bytes), "KVT16I", 512);
        for (const char* folder : {"Configurations", "Events", "Languages"})
            container.AddFolder(folder);
        Bytes data = payload(3000, 1);
        container.AddFile("default", data, static_cast<std::int32_t>(data.size()));
        container.SetCurrentDirectory("\\Configurations");
        container.AddFolder("Sub");
        for (std::uint8_t i = 0; i < 4; ++i) {
            data = payload(200u + 400u * i, i);
            container.AddFile("site" + std::to_string(i), data, static_cast<std::int32_t>(data.size()));
        }
        container.Close();
        return *bytes;
    }();
    return image;
}

Bytes imageFrom(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof kSignature - 1 && std::memcmp(data, kSignature, sizeof kSignature - 1) == 0)
        return Bytes(data, data + size);
    Bytes image = wellFormedImage();
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const std::size_t offset = (data[i] | (data[i + 1] << 8)) % image.size();
        image[offset] = data[i + 2];
    }
    // One byte left over cuts the image short.
    if (size % 3 == 1)
        image.resize(image.size() * data[size - 1] / 256);
    return image;
}

void readEverything(kvt::TAbCompoundFile& container)
{
    struct Folder {
        std::int32_t id;
        std::vector<std::string> entries;
    };
    std::vector<Folder> folders;
    container.rootDir().forEachPreOrder([&](kvt::TMultiNode& node) {
        Folder folder{node.entry().EntryID, {}};
        for (std::size_t i = 0; i < node.childCount(); ++i)
            if (!node.child(i).isFolder())
                folder.entries.push_back(node.child(i).name());
        folders.push_back(std::move(folder));
    });
    for (const Folder& folder : folders) {
        if (!container.GoToEntryID(folder.id))
            std::abort();
        for (const std::string& name : folder.entries) {
            Bytes data;
            try {
                container.OpenFile(name, data);
            } catch (const kvt::ECompoundFileError&) {
                // Damaged data inside an otherwise sound container is reported, not fatal.
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto bytes = std::make_shared<Bytes>(imageFrom(data, size));
    kvt::TAbCompoundFile container("", "", 512);
    try {
        container.Open(std::make_unique<kvt::MemoryFile>(bytes));
    } catch (const kvt::ECompoundFileError&) {
        return 0;
    }
    readEverything(container);

    // Whatever was accepted must stay usable: change it and open what was written.
    container.SetCurrentDirectory("\\");
    static const Bytes added = payload(1500, 9);
    if (container.rootDir().Root()) {
        container.AddFolder("fuzzed folder");
        container.AddFile("fuzzed entry", added, static_cast<std::int32_t>(added.size()));
        if (container.rootDir().Root()->childCount() > 0)
            container.DeleteFile(container.rootDir().Root()->child(0).name());
    }
    container.Close();

    kvt::TAbCompoundFile again("", "", 512);
    again.Open(std::make_unique<kvt::MemoryFile>(std::make_shared<Bytes>(*bytes)));
    readEverything(again);
    return 0;
}
