/*
 * Picks a dialog's starting folder: the remembered one if set, otherwise a subfolder of the
 * program's folder, created on demand.
 */
#include "database/RememberedFolder.h"

#include <system_error>

namespace kvt {

InitialFolder chooseInitialFolder(const RememberedFolder& remembered, const std::filesystem::path& programFolder,
                                  const std::filesystem::path& previous)
{
    InitialFolder initial;
    if (remembered.isSet()) {
        initial.folder = remembered.text;
        // On a first call previous is empty, so a remembered folder counts as different.
        initial.clearProposedName = initial.folder != previous;
        return initial;
    }
    initial.folder = programFolder / remembered.subfolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(initial.folder, ec)) {
        // Creates one level only, so the program folder must already exist.
        if (!std::filesystem::create_directory(initial.folder, ec) || ec)
            throw FolderCreationError(remembered.subfolder);
    }
    if (initial.folder == programFolder || initial.folder == "." || initial.folder.empty())
        initial.folder = programFolder / remembered.subfolder;
    return initial;
}

} // namespace kvt
