#pragma once
// The memory image of a type 6 panel: 1797 bytes in five blocks, held as the working image,
// the reference copy taken after a complete read, and the change mask built before a write.

#include "image/ImageLayout.h"
#include "image/PANEL_BASE.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <array>
#include <span>

namespace kvt {

using ImageBytes = std::array<uint8_t, image::kLength>;

class Panel06 : public PANEL_BASE {
public:
    // One row of the block table: the block's bytes in each of the three copies.
    struct BlockRow {
        std::span<uint8_t> working;
        std::span<uint8_t> reference;
        std::span<uint8_t> changeMask;
    };

    // Decode writes into `panel`'s working copies; Encode reads them and overwrites `checks`.
    Panel06(PanelDefinition& panel, BlockChecks& checks);
    Panel06(const Panel06&) = delete;
    Panel06& operator=(const Panel06&) = delete;

    void Decode() override;
    void Encode() override;

    ImageBytes& working() { return working_; }
    ImageBytes& reference() { return reference_; }
    const ImageBytes& reference() const { return reference_; }
    ImageBytes& changeMask() { return changeMask_; }
    const std::array<BlockRow, image::kBlocks.size()>& blocks() const { return blocks_; }

    // The check value of each block of the working image, block 1 first.
    BlockChecks computeChecks() const;

private:
    PanelDefinition& panel_;
    BlockChecks& checks_;
    ImageBytes working_{};
    ImageBytes reference_{};
    ImageBytes changeMask_{};
    std::array<BlockRow, image::kBlocks.size()> blocks_;
};

} // namespace kvt
