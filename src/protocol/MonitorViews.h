#pragma once
// The live windows the protocol feeds while they are open.

#include "monitor/KeyHistory.h"
#include "monitor/KeypadStatus.h"
#include "monitor/LiveState.h"

namespace kvt {

class RealTimeMonitorView {
public:
    virtual ~RealTimeMonitorView() = default;
    // After each live-state reply.
    virtual void Refresh(const LiveState& state) = 0;
    // After the reply to an action; the polling of the live state resumes.
    virtual void ActionDone() = 0;
};

class KeypadMonitorView {
public:
    virtual ~KeypadMonitorView() = default;
    virtual void RefreshHistory(const KeyHistory& history) = 0;
    virtual void RefreshStatus(const KeypadStatus& status) = 0;
};

} // namespace kvt
