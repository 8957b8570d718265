/*
 * Picks the data folder from an ordered list of sources. The command line words give up their
 * option first, its value is joined with the environment's values, and the choice is then made
 * from that structure alone, without reading the environment again. Nothing here creates the
 * folder or checks that it exists.
 */
#include "util/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace kvt {
namespace {

constexpr const char* kFolderName = "kvt16i";

std::optional<std::string> nonEmpty(const char* value)
{
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// Tested again here because the option's value does not pass through nonEmpty and may be an empty
// string.
bool given(const std::optional<std::string>& value) { return value && !value->empty(); }

} // namespace

std::filesystem::path chooseDataFolder(const DataFolderSources& sources)
{
    if (given(sources.option))
        return *sources.option;
    if (given(sources.kvt16Data))
        return *sources.kvt16Data;
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (given(sources.xdgDataHome) && std::filesystem::path(*sources.xdgDataHome).is_absolute())
        return std::filesystem::path(*sources.xdgDataHome) / kFolderName;
    if (given(sources.home))
        return std::filesystem::path(*sources.home) / ".local" / "share" / kFolderName;
    return ".";
}

DataFolderSources dataFolderSourcesFromEnvironment(std::optional<std::string> option)
{
    return DataFolderSources{std::move(option), nonEmpty(std::getenv("KVT16_DATA")),
                             nonEmpty(std::getenv("XDG_DATA_HOME")), nonEmpty(std::getenv("HOME"))};
}

std::optional<std::string> takeDataFolderOption(std::vector<std::string>& words)
{
    std::optional<std::string> folder;
    // The words "--data a x --data b" leave "x" and return "b". The word after "--data" is taken
    // as the folder whatever it looks like.
    for (auto it = words.begin(); it != words.end();) {
        if (*it != "--data") {
            ++it;
            continue;
        }
        if (it + 1 == words.end())
            throw std::invalid_argument("--data needs a folder");
        folder = *(it + 1);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = words.erase(it, it + 2);
    }
    return folder;
}

} // namespace kvt
