/*
 * Builds the fixed dialog texts once, on the first call, and returns the same list each time;
 * their order must match FileLstItem, whose values index it.
 */
#include "database/FileLst.h"

namespace kvt {

const FileDialogList& FileLst()
{
    static const FileDialogList texts{
        "Configurations",
        "Events",
        "Languages",
        "Load",
        "Save",
        "Delete",
        "Configuration File",
        "Event File",
        "Checking....",
        "Do you really want to DELETE the file?",
        "Do you really want to OVERWRITE the file?",
        "Do you really want to change the DEFAULTS ?",
    };
    return texts;
}

} // namespace kvt
