#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setupaid {

class Platform;

// Looks files up the way Windows does, without regard to letter case, so files delivered or
// installed in either case are found on a case-sensitive file system too.

// Names of the files in the folder that match a wildcard pattern such as "*.INI".
std::vector<std::string> filesMatching(Platform& platform,
                                       const std::string& folder,
                                       std::string_view pattern);

// The name under which a file of this name exists in the folder: the exact spelling when it is
// there, otherwise the first spelled in another case; none when no such file exists.
std::optional<std::string> findFile(Platform& platform,
                                    const std::string& folder,
                                    std::string_view name);

// Where a file of this name goes in the folder: onto the existing file of that name in any
// case, so a copy replaces it rather than landing beside it, or else under the name as given.
std::string destinationPath(Platform& platform, const std::string& folder, const std::string& name);

}  // namespace setupaid
