#include "link/LineLights.h"

#include <initializer_list>

namespace kvt {

bool LineLights::light(int32_t& left)
{
    const bool wasOut = left == 0;
    left = kLitTicks;
    return wasOut;
}

bool LineLights::tick()
{
    const LineLightState before = state();
    for (int32_t* left : {&receiveLeft_, &transmitLeft_})
        if (*left > 0)
            --*left;
    return state() != before;
}

bool LineLights::putOut()
{
    const bool wasOn = state() != LineLightState{};
    receiveLeft_ = 0;
    transmitLeft_ = 0;
    return wasOn;
}

} // namespace kvt
