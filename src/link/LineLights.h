#pragma once
// The receive and transmit lights of the Comms box. A light goes on with the bytes that pass and
// stays on for kLitTicks ticks after the last of them: a frame at 9600 baud takes a few
// milliseconds, far too short to be seen, so each burst shows for at least 110 ms.

#include <cstdint>

namespace kvt {

struct LineLightState {
    bool receive = false;
    bool transmit = false;

    bool operator==(const LineLightState&) const = default;
};

class LineLights {
public:
    // Bytes may pass just before a tick, so the third tick after them is the first that puts the
    // light out: at least two whole ticks.
    static constexpr int32_t kLitTicks = 3;

    // Bytes arrived or went out; true when a light went on.
    bool received() { return light(receiveLeft_); }
    bool sent() { return light(transmitLeft_); }
    // One tick of 55 ms; true when a light went out.
    bool tick();
    // The port closed: both go out at once. True when one was on.
    bool putOut();

    LineLightState state() const { return {receiveLeft_ > 0, transmitLeft_ > 0}; }

private:
    static bool light(int32_t& left);

    int32_t receiveLeft_ = 0;
    int32_t transmitLeft_ = 0;
};

} // namespace kvt
