// Feeds arbitrary bytes to the installer-log reader as the log the installer hands over.
#include "InstallerLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const setupaid::InstallerLog log = setupaid::InstallerLog::read(in);
    // What the reader hands on stays within the sizes the library works with.
    if (log.productCode().size() > setupaid::InstallerLog::MaxLineLength) {
        std::abort();
    }
    if (const auto& folder = log.applicationFolder();
        folder && (folder->empty() || folder->size() > setupaid::InstallerLog::MaxFolderLength)) {
        std::abort();
    }
    return 0;
}
