#pragma once
// The file dialog's hidden list of texts. `FileLst` is fixed: its first three items name the
// customer database's folders and are never translated. `XFileLst` holds the same twelve texts
// in the current language and serves only for captions and questions.

#include <array>
#include <cstddef>
#include <string>

namespace kvt {

enum class FileLstItem : std::size_t {
    Configurations = 0,
    Events = 1,
    Languages = 2,
    Load = 3,
    Save = 4,
    Delete = 5,
    ConfigurationFile = 6,
    EventFile = 7,
    Checking = 8,
    ReallyDelete = 9,
    ReallyOverwrite = 10,
    ReallyChangeDefaults = 11,
};

inline constexpr std::size_t kFileLstCount = 12;
using FileDialogList = std::array<std::string, kFileLstCount>;

// The built-in texts, which are `FileLst` itself and `XFileLst` until a language replaces them.
const FileDialogList& FileLst();

inline const std::string& fileLstText(const FileDialogList& list, FileLstItem item)
{
    return list[static_cast<std::size_t>(item)];
}

// The folders of the customer database, in `FileLst` order.
inline constexpr std::array<FileLstItem, 3> kDatabaseFolders{FileLstItem::Configurations, FileLstItem::Events,
                                                             FileLstItem::Languages};

} // namespace kvt
