#pragma once
// Which bytes of the image a transfer moves: the change mask holds 0xFF for a byte to transfer
// and 0 for a byte to leave. Blocks whose check values agree are left whole.

#include "image/Panel06.h"
#include "model/SiteDetails.h"

#include <cstdint>

namespace kvt {

inline constexpr uint8_t kTransferByte = 0xFF;
inline constexpr uint8_t kLeaveByte = 0;

// Before a read: every block whose check value differs from the panel's is read whole.
void markBlocksToRead(Panel06& image, const BlockChecks& site, const BlockChecks& panel);

// Before a write: in a block whose check value differs from the panel's, exactly the bytes where
// the working image differs from the reference copy when that copy is valid, else the whole block.
void markChangesToWrite(Panel06& image, const BlockChecks& site, const BlockChecks& panel, bool referenceValid);

} // namespace kvt
