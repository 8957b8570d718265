#pragma once
#include <cstdint>

namespace kvt {

// A timer counted in the link's 55 ms ticks. Armed with n, it fires at the n-th countDown()
// after; arming again starts the count afresh.
class TickTimer {
public:
    void arm(int32_t ticks)
    {
        left_ = ticks > 0 ? ticks : 1;
        armed_ = true;
    }
    void disarm() { armed_ = false; }
    bool armed() const { return armed_; }
    int32_t left() const { return armed_ ? left_ : 0; }

    // One tick; true when this tick makes the timer fire (it is then off).
    bool countDown()
    {
        if (!armed_)
            return false;
        if (--left_ > 0)
            return false;
        armed_ = false;
        return true;
    }

private:
    int32_t left_ = 0;
    bool armed_ = false;
};

} // namespace kvt
