/*
 * Moves each scene's instruction digits and retry count between its record and two neighbouring
 * tables in block 2.
 */
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"

namespace kvt::image {

namespace S = SceneRecord;

void encodeScenes(const Scene_Class& scenes, Image out)
{
    for (size_t s = 0; s < scenes.count(); ++s) {
        ConstRecord r = scenes.record(s);
        // Scene 2 takes bytes 647 + 2 x 16 = 679 to 694. Four scenes fill the table exactly; a
        // fifth would overwrite the retry counts, which start at 711.
        writeDecimalDigits(out.subspan(kSceneInstructions + s * kSceneInstructionsLength, kSceneInstructionsLength),
                           r.text(S::Instructions));
        out[kSceneRetries + s] = static_cast<uint8_t>(r.number(S::Retries));
    }
}

void decodeScenes(ConstImage in, Scene_Class& scenes)
{
    for (size_t s = 0; s < scenes.count(); ++s) {
        Record r = scenes.record(s);
        r.setText(S::Instructions, readDecimalDigits(in.subspan(kSceneInstructions + s * kSceneInstructionsLength,
                                                                kSceneInstructionsLength)));
        r.setNumber(S::Retries, in[kSceneRetries + s]);
    }
}

} // namespace kvt::image
