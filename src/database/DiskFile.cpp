/*
 * Reads and writes runs of bytes at given offsets through an unbuffered C stream. Both go through
 * seek(), which moves the stream only when position_ does not already match; whatever leaves the
 * stream elsewhere clears position_. Failures end in a std::system_error, and the destructor
 * closes the stream.
 */
#include "database/DiskFile.h"

#include <cerrno>
#include <limits>
#include <system_error>

namespace kvt {
namespace {

std::unique_ptr<std::FILE, int (*)(std::FILE*)> openOrThrow(const std::string& path, const char* mode)
{
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot open \"" + path + "\"");
    return {file, &std::fclose};
}

} // namespace

std::unique_ptr<DiskFile> DiskFile::openExisting(const std::string& path)
{
    // "r+b" refuses a missing file, whereas "w+b" in create() empties one that is there.
    auto file = openOrThrow(path, "r+b");
    return std::unique_ptr<DiskFile>(new DiskFile(file.release(), path));
}

std::unique_ptr<DiskFile> DiskFile::create(const std::string& path)
{
    auto file = openOrThrow(path, "w+b");
    return std::unique_ptr<DiskFile>(new DiskFile(file.release(), path));
}

DiskFile::DiskFile(std::FILE* file, std::string path) : file_(file), path_(std::move(path))
{
    // Every access is a positioned run of whole blocks: a stream buffer would only read ahead
    // around each seek and copy everything twice.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

DiskFile::~DiskFile() { std::fclose(file_); }

void DiskFile::fail(const char* what) const
{
    // The stream functions need not set errno, and a zero would read as success, so EIO takes its
    // place.
    const int error = errno != 0 ? errno : EIO;
    throw std::system_error(error, std::generic_category(), std::string(what) + " \"" + path_ + "\"");
}

void DiskFile::seek(std::uint64_t offset)
{
    if (position_ == offset)
        return;
    // Forgotten before the attempt, so a throw below leaves the position unknown and the next
    // access seeks again. Where long has 32 bits, offsets above 2147483647 are refused.
    position_.reset();
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max()))
        throw std::system_error(EFBIG, std::generic_category(), "offset too large in \"" + path_ + "\"");
    errno = 0;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        fail("cannot seek in");
    position_ = offset;
}

std::uint64_t DiskFile::size() const
{
    // Measuring leaves the stream at the end of the file, so the next access must seek.
    position_.reset();
    errno = 0;
    if (std::fseek(file_, 0, SEEK_END) != 0)
        fail("cannot seek in");
    const long end = std::ftell(file_);
    if (end < 0)
        fail("cannot measure");
    return static_cast<std::uint64_t>(end);
}

std::size_t DiskFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out)
{
    seek(offset);
    const std::size_t count = std::fread(out.data(), 1, out.size(), file_);
    // A short count is no failure in itself: 512 bytes asked for with 100 left return 100.
    if (count < out.size()) {
        // At the end of the file or after a failure, where the stream stands is not worth knowing.
        position_.reset();
        if (std::ferror(file_)) {
            // The error flag stays set until cleared and would make a later short read at the end
            // of the file look like a failure.
            std::clearerr(file_);
            fail("cannot read");
        }
        return count;
    }
    *position_ += count;
    return count;
}

void DiskFile::writeAt(std::uint64_t offset, std::span<const std::uint8_t> data)
{
    seek(offset);
    if (std::fwrite(data.data(), 1, data.size(), file_) != data.size()) {
        position_.reset();
        std::clearerr(file_);
        fail("cannot write");
    }
    *position_ += data.size();
}

void DiskFile::flush()
{
    errno = 0;
    if (std::fflush(file_) != 0)
        fail("cannot write");
}

} // namespace kvt
