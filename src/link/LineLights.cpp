#include "link/LineLights.h"

namespace kvt {

bool LineLights::light(int32_t& left)
{
    const bool wasOut = left == 0;
    left = kLitTicks;
    return wasOut;
}

bool LineLights::tick()
{
    // Every tick of the program passes here: a light that is out costs a comparison.
    const bool receiveOut = receiveLeft_ > 0 && --receiveLeft_ == 0;
    const bool transmitOut = transmitLeft_ > 0 && --transmitLeft_ == 0;
    return receiveOut || transmitOut;
}

bool LineLights::putOut()
{
    const bool wasOn = state() != LineLightState{};
    receiveLeft_ = 0;
    transmitLeft_ = 0;
    return wasOn;
}

} // namespace kvt
