#pragma once
#include "image/Panel06.h"

namespace kvt {

// The 1797-byte image of the factory-default site: what a new panel holds.
ImageBytes factoryDefaultImage();

} // namespace kvt
