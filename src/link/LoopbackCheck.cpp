#include "link/LoopbackCheck.h"

#include "link/DoctorVerdicts.h"
#include "link/PortSettings.h"

namespace kvt {

LoopbackCheck::LoopbackCheck(SerialPort& port, std::string device, int32_t limitTicks)
    : port_(port), device_(std::move(device)), limitTicks_(limitTicks)
{
}

LoopbackCheck::~LoopbackCheck()
{
    if (running_)
        port_.close();
    port_.setReceiveHandler({});
}

std::vector<uint8_t> LoopbackCheck::pattern()
{
    // Every bit of a byte both ways, and a carriage return that a port set to translate would change.
    return {0x55, 0xAA, 0x00, 0xFF, 'K', 'V', 'T', '1', '6', 0x0D, 0x0A, 0x7E, 0x81, 0x24};
}

void LoopbackCheck::start(DoctorRun::Done done)
{
    done_ = std::move(done);
    sent_ = pattern();
    matched_ = 0;
    port_.setReceiveHandler([this](std::span<const uint8_t> bytes) { received(bytes); });
    if (auto error = port_.open(device_, kDirectBaud)) {
        port_.setReceiveHandler({});
        done_({loopbackStep(sent_.size(), 0, true, *error)});
        return;
    }
    running_ = true;
    ticksLeft_ = limitTicks_;
    port_.write(sent_);
}

void LoopbackCheck::tick()
{
    if (running_ && --ticksLeft_ <= 0)
        finish();
}

DoctorRun::Check LoopbackCheck::check()
{
    return {[this](DoctorRun::Done done) { start(std::move(done)); }, [this] { tick(); }};
}

void LoopbackCheck::received(std::span<const uint8_t> bytes)
{
    if (!running_)
        return;
    for (uint8_t byte : bytes) {
        // A wrong byte ends the check: what came back is counted up to it.
        if (matched_ >= sent_.size() || sent_[matched_] != byte) {
            finish();
            return;
        }
        ++matched_;
    }
    if (matched_ == sent_.size())
        finish();
}

void LoopbackCheck::finish()
{
    running_ = false;
    port_.close();
    port_.setReceiveHandler({});
    done_({loopbackStep(sent_.size(), matched_)});
}

} // namespace kvt
