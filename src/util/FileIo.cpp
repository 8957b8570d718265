/*
 * Reads a file in one piece after checking its size, and replaces a file by way of a temporary
 * one. The write keeps a strict order: write, close, sync, rename, release. A failure at any step
 * before the rename throws while the target still has its old content.
 */
#include "util/FileIo.h"

#include "util/FileSync.h"
#include "util/UniqueFileBeside.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace kvt {

std::string lowerCaseExtension(const std::filesystem::path& path)
{
    std::string ext = path.extension().string();
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::vector<uint8_t> readWholeFile(const std::filesystem::path& path, size_t maxBytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError("cannot open the file");
    in.seekg(0, std::ios::end);
    auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0)
        throw FileError("cannot read the file");
    // Checked before the buffer is allocated; a file of exactly maxBytes still passes.
    if (static_cast<uint64_t>(size) > maxBytes)
        throw FileError("the file is too large");
    in.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw FileError("cannot read the file");
    return bytes;
}

void writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    UniqueFileBeside temporary(path, "tmp");
    {
        // The inner block closes the stream before the sync opens the file by its path.
        std::ofstream out(temporary.path(), std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError("cannot create " + temporary.path().filename().string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when flushed, so the stream is tested after this.
        out.flush();
        if (!out)
            throw FileError("cannot write the file");
    }
    // Must come before the rename, or a power loss could leave the new name on incomplete data.
    if (!syncFile(temporary.path()))
        throw FileError("cannot write the file to the disk");
    std::error_code ec;
    std::filesystem::rename(temporary.path(), path, ec);
    if (ec)
        throw FileError("cannot replace the file");
    temporary.release();
}

} // namespace kvt
