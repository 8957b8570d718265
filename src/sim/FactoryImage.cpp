/*
 * Fills a panel definition with its defaults, encodes it and returns the resulting bytes.
 */
#include "sim/FactoryImage.h"

namespace kvt {

ImageBytes factoryDefaultImage()
{
    PanelDefinition panel;
    panel.SetAllDefaults(true);
    BlockChecks checks{};
    Panel06 image(panel, checks);
    image.Encode();
    return image.working();
}

} // namespace kvt
