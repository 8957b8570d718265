/*
 * Runs the per-store codecs over one working image. Decode spreads the image into the panel's
 * stores; Encode rebuilds the image from them and then renews the block checks. Neither touches
 * the reference copy or the change mask, and Decode leaves the checks as they were.
 */
#include "image/Panel06.h"

#include "image/ImageCodecs.h"
#include "util/Crc16.h"

#include <algorithm>

namespace kvt {

Panel06::Panel06(PanelDefinition& panel, BlockChecks& checks) : panel_(panel), checks_(checks)
{
    // The rows point into this object's own arrays, so a copied object would keep rows that view
    // the source's bytes; the copy operations must stay deleted.
    for (size_t b = 0; b < image::kBlocks.size(); ++b) {
        auto [offset, length] = image::kBlocks[b];
        blocks_[b] = {std::span(working_).subspan(offset, length), std::span(reference_).subspan(offset, length),
                      std::span(changeMask_).subspan(offset, length)};
    }
}

void Panel06::Decode()
{
    using namespace image;
    ConstImage in(working_);
    decodeZones(in, panel_.zones);
    decodeAreas(in, panel_.areas);
    decodeOutputs(in, panel_.outputs);
    decodeKeypads(in, panel_.keypads);
    decodeTimeZones(in, panel_.timeZones);
    decodeMisc(in, panel_.misc);
    decodeUsers(in, panel_.users);
    decodeRadios(in, panel_.radios);
    decodePendants(in, panel_.pendants);
    decodeScenes(in, panel_.scenes);
    decodeNumbers(in, panel_.numbers);
    decodeDialler(in, panel_.dialler);
}

void Panel06::Encode()
{
    using namespace image;
    // Every bit the steps below do not set stays 0.
    working_.fill(0);
    // Codecs such as those for zones and keypads only set bits with |=, so without the clearing
    // above, an option switched off since the last encode would stay on.
    Image out(working_);
    encodeZones(panel_.zones, out);
    encodeAreas(panel_.areas, out);
    encodeOutputs(panel_.outputs, out);
    encodeKeypads(panel_.keypads, out);
    encodeTimeZones(panel_.timeZones, out);
    encodeMisc(panel_.misc, out);
    encodeUsers(panel_.users, out);
    encodeRadios(panel_.radios, out);
    encodePendants(panel_.pendants, out);
    encodeScenes(panel_.scenes, out);
    encodeNumbers(panel_.numbers, out);
    encodeDialler(panel_.dialler, out);
    // Has to come last, since the checks cover the finished bytes of every block.
    checks_ = computeChecks();
}

BlockChecks Panel06::computeChecks() const
{
    BlockChecks checks{};
    for (size_t b = 0; b < image::kBlocks.size(); ++b) {
        auto [offset, length] = image::kBlocks[b];
        checks[b] = Crc16Block(std::span(working_).subspan(offset, length));
    }
    return checks;
}

} // namespace kvt
