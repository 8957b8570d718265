/*
 * Supplies the single QCoreApplication a process may have, leaving an existing one with its owner.
 */
#include "cli/CoreApplication.h"

namespace kvt::cli {

std::unique_ptr<QCoreApplication> ensureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    // Static because QCoreApplication keeps referring to argc and argv after this function has
    // returned.
    static int argc = 1;
    static char name[] = "kvt16";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace kvt::cli
