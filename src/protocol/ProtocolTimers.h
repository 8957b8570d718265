#pragma once
// The protocol's three timers and their settings, in ticks of 55 ms.

#include "link/Ticks.h"
#include "protocol/TickTimer.h"

#include <cstdint>

namespace kvt {

namespace ticks {

inline constexpr int32_t kFirstIdentify = 18; // Start in direct mode
inline constexpr int32_t kResend = 37;        // after a frame is sent in direct mode
inline constexpr int32_t kNextPollDirect = 5; // after a good frame
inline constexpr int32_t kNextPollModem = 9;
// Over a network a reply has spent time on its way already. With the ticks started afresh at its
// arrival, the next request goes one tick fewer after it: the serial schedule's shortest wait
// after a reply, so the panel never gets requests closer together than on its own line, and a
// round trip costs the requests no more than itself rather than up to two whole ticks.
inline constexpr int32_t kNetworkReplyHead = 1;
inline constexpr int32_t kLinkLost = 364;          // 20 s without a good frame
inline constexpr int32_t kEndingLinkLost = 182;    // waiting for the answer to the end of connection
inline constexpr int32_t kIdle = 1092;             // 1 minute without an operation
inline constexpr int32_t kIdleCodeAccepted = 5460; // 5 minutes once the code is accepted
inline constexpr int32_t kHangupIdle = 364;
// A direct connection whose identify requests go unanswered this long says so; it goes on asking.
inline constexpr int32_t kNoAnswer = 182;

static_assert(kLinkLost == secondsToTicks(20));
static_assert(kIdle == secondsToTicks(60));
static_assert(kIdleCodeAccepted == secondsToTicks(300));
static_assert(kNoAnswer == secondsToTicks(10));

} // namespace ticks

// Created in this order: poll, link-lost, idle.
struct ProtocolTimers {
    TickTimer poll;
    TickTimer linkLost;
    TickTimer idle;

    void disarmAll()
    {
        poll.disarm();
        linkLost.disarm();
        idle.disarm();
    }
};

} // namespace kvt
