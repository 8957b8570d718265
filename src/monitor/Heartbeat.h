#pragma once
// The real-time monitor's two heartbeat lights: the first changes at every refresh, the
// second always shows the opposite, so a stalled panel shows as lights that stop changing.

namespace kvt {

class Heartbeat {
public:
    void beat() { firstLit_ = !firstLit_; }
    bool firstLit() const { return firstLit_; }
    bool secondLit() const { return !firstLit_; }

private:
    bool firstLit_ = false;
};

} // namespace kvt
