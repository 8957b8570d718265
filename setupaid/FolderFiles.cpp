/*
 * Lists the folder through Platform and compares names here, so case is ignored whatever the file
 * system does. Each call lists the folder afresh and so sees earlier copies and deletions.
 */
#include "FolderFiles.h"

#include "CaseBlind.h"
#include "FileNamePattern.h"
#include "PathText.h"
#include "Platform.h"

namespace setupaid {

std::vector<std::string> filesMatching(Platform& platform,
                                       const std::string& folder,
                                       std::string_view pattern) {
    std::vector<std::string> names;
    for (std::string& name : platform.fileNames(folder)) {
        if (matchesFileNamePattern(pattern, name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::optional<std::string> findFile(Platform& platform,
                                    const std::string& folder,
                                    std::string_view name) {
    std::optional<std::string> found;
    for (std::string& candidate : platform.fileNames(folder)) {
        // An exact match ends the search, but a match in another case does not, since the exact
        // spelling may still follow: "a.ini" is found even when "A.INI" is listed before it.
        if (candidate == name) {
            return candidate;
        }
        if (!found && equalsCaseBlind(candidate, name)) {
            found = std::move(candidate);
        }
    }
    return found;
}

std::string destinationPath(Platform& platform,
                            const std::string& folder,
                            const std::string& name) {
    return joinPath(folder, findFile(platform, folder, name).value_or(name));
}

}  // namespace setupaid
