/*
 * Renders the block check values as one line of space-separated hexadecimal text.
 */
#include "model/SiteDetails.h"

#include <cstdio>

namespace kvt {

std::string formatBlockChecks(const BlockChecks& checks)
{
    std::string text;
    for (uint16_t check : checks) {
        // Four digits plus the terminating null.
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04X", check);
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

} // namespace kvt
