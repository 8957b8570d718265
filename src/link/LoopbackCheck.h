#pragma once
// With a loopback plug on the port (transmit wired to receive), bytes written come back. The
// check opens the port at 9600 8N1, writes a short pattern and waits a bounded number of ticks.

#include "link/DoctorRun.h"
#include "link/SerialPort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

class LoopbackCheck {
public:
    static constexpr int32_t kDefaultLimitTicks = 18; // about one second

    LoopbackCheck(SerialPort& port, std::string device, int32_t limitTicks = kDefaultLimitTicks);
    ~LoopbackCheck();
    LoopbackCheck(const LoopbackCheck&) = delete;
    LoopbackCheck& operator=(const LoopbackCheck&) = delete;

    void start(DoctorRun::Done done);
    void tick();
    DoctorRun::Check check();

    // The bytes written.
    static std::vector<uint8_t> pattern();

private:
    void received(std::span<const uint8_t> bytes);
    void finish();

    SerialPort& port_;
    std::string device_;
    int32_t limitTicks_;
    int32_t ticksLeft_ = 0;
    std::vector<uint8_t> sent_;
    size_t matched_ = 0;
    bool running_ = false;
    DoctorRun::Done done_;
};

} // namespace kvt
