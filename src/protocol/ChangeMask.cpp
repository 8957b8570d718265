/*
 * Sets the change mask of every image block from the site's and the panel's check values,
 * overwriting whatever an earlier transfer left there.
 */
#include "protocol/ChangeMask.h"

#include <algorithm>

namespace kvt {

void markBlocksToRead(Panel06& image, const BlockChecks& site, const BlockChecks& panel)
{
    const auto& rows = image.blocks();
    for (size_t b = 0; b < rows.size(); ++b) {
        const auto& row = rows[b];
        std::fill(row.changeMask.begin(), row.changeMask.end(), site[b] == panel[b] ? kLeaveByte : kTransferByte);
    }
}

void markChangesToWrite(Panel06& image, const BlockChecks& site, const BlockChecks& panel, bool referenceValid)
{
    const auto& rows = image.blocks();
    for (size_t b = 0; b < rows.size(); ++b) {
        const auto& row = rows[b];
        if (site[b] == panel[b]) {
            std::fill(row.changeMask.begin(), row.changeMask.end(), kLeaveByte);
        } else if (referenceValid) {
            // Reference 10 20 30 against working 10 25 30 marks only the middle byte. Both must be
            // at least as long as the mask, which bounds the loop.
            for (size_t i = 0; i < row.changeMask.size(); ++i)
                row.changeMask[i] = row.working[i] != row.reference[i] ? kTransferByte : kLeaveByte;
        } else {
            std::fill(row.changeMask.begin(), row.changeMask.end(), kTransferByte);
        }
    }
}

} // namespace kvt
