/*
 * Looks up a right's caption by its number and gives an empty string, not null, for a number past
 * the table.
 */
#include "logins/Right.h"

namespace kvt {

const char* rightCaption(std::size_t n)
{
    // The position is the right's number, so the order must follow the enum: entry 14 is "Change
    // Configuration", as is Right::ChangeConfiguration. Leaving one out would shift the later
    // captions.
    static constexpr const char* kCaptions[kNamedRightCount] = {
        "Initiate Communications",
        "Upload TO Panel",
        "Download FROM Panel",
        "Panel Monitor",
        "Overrride Outputs",
        "Override Bypass",
        "Arm/Disarm",
        "Keypad Monitor",
        "Update Panel Clock",
        "Get Events",
        "Delete Events",
        "Print Events",
        "Change Panel ID",
        "View Configuration",
        "Change Configuration",
        "Delete Configuration",
        "Print Configuration",
        "Change Product Name",
        "Create / Modify Logins",
        "Change Comms Info",
        "Update Defaults",
        "Change Company Name",
        "Import / Export Config",
        "Import / Export Events",
        "Alternate Realtime Format",
    };
    return n < kNamedRightCount ? kCaptions[n] : "";
}

} // namespace kvt
