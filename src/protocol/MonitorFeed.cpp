/*
 * Passes each reply, once decoded, to the live window it belongs to. Opening one window clears the
 * pointer to the other, and each reply handler tests its own pointer before it decodes. The views
 * are held by plain pointer and not owned, so close must run before an open view is destroyed.
 */
#include "protocol/MonitorFeed.h"

#include "monitor/KeypadMonitor.h"

#include <algorithm>

namespace kvt {

void MonitorFeed::openRealTime(RealTimeMonitorView& view)
{
    realTime_ = &view;
    keypadView_ = nullptr;
}

void MonitorFeed::openKeypad(KeypadMonitorView& view)
{
    keypadView_ = &view;
    realTime_ = nullptr;
}

void MonitorFeed::close()
{
    realTime_ = nullptr;
    keypadView_ = nullptr;
}

bool MonitorFeed::setKeypad(uint8_t keypad)
{
    if (keypad == KeypadMonitor::kNoMonitor || keypad > KeypadMonitor::kLastKeypad)
        return false;
    keypad_ = keypad;
    return true;
}

void MonitorFeed::liveState(std::span<const uint8_t> reply)
{
    if (realTime_ == nullptr)
        return;
    const LiveState state = decodeLiveState(reply);
    // Comes after the decoding, so a reply that makes it throw leaves the previous record in
    // place.
    std::copy_n(reply.begin(), liveRecord_.size(), liveRecord_.begin());
    realTime_->Refresh(state);
}

bool MonitorFeed::actionDone()
{
    if (realTime_ == nullptr)
        return false;
    realTime_->ActionDone();
    return true;
}

void MonitorFeed::keyHistory(std::span<const uint8_t> reply)
{
    if (keypadView_ != nullptr)
        keypadView_->RefreshHistory(decodeKeyHistory(reply));
}

void MonitorFeed::keypadStatus(std::span<const uint8_t> reply)
{
    if (keypadView_ != nullptr)
        keypadView_->RefreshStatus(decodeKeypadStatus(reply));
}

} // namespace kvt
