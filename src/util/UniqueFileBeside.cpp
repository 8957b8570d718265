/*
 * Tries up to 100 random names beside the target and opens each exclusively, so checking that a
 * name is free and taking it are one step.
 */
#include "util/UniqueFileBeside.h"

#include "util/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace kvt {
namespace {

constexpr int kAttempts = 100;

std::string randomSuffix(std::mt19937& random)
{
    // Eight hex digits and the terminating zero; small numbers are padded, so 255 gives 000000ff.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(random()));
    return text;
}

} // namespace

std::filesystem::path createUniqueFileBeside(const std::filesystem::path& target, std::string_view tag)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto candidate = target;
        candidate += "." + std::string(tag) + "-" + randomSuffix(random);
        // "x": fails when the name exists, so two processes never share one.
        if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
            std::fclose(file);
            return candidate;
        }
        // A taken name is worth another try; other errors, such as a missing folder, end the
        // search at once.
        if (errno != EEXIST)
            throw FileError("cannot create a file beside " + target.string() + ": " +
                            std::generic_category().message(errno));
    }
    throw FileError("no free name for a file beside " + target.string());
}

UniqueFileBeside::~UniqueFileBeside()
{
    if (path_.empty())
        return;
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace kvt
