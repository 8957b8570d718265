// The reply half of the protocol engine: every frame the panel sends is dispatched here.

#include "protocol/PanelProtocol.h"

#include "image/ImageLayout.h"
#include "link/FrameLayout.h"
#include "protocol/CheckValues.h"
#include "protocol/CommandLetter.h"
#include "protocol/ProtocolFault.h"
#include "protocol/SecretBytes.h"
#include "util/FormatError.h"

#include <algorithm>

namespace kvt {

using namespace command;

// Passes each received unit on to the link's trace together with the byte ranges that secretBytes
// names for its command. Only a whole frame, with a good or a bad check sequence, is looked up by
// its command byte. Any other unit may be too short to hold one, so it gets an empty list and is
// never indexed.
void PanelProtocol::traceUnit(std::span<const uint8_t> bytes, FrameReceiver::Unit unit)
{
    const bool wholeFrame = unit == FrameReceiver::Unit::GoodFrame || unit == FrameReceiver::Unit::BadFcs;
    const std::vector<ByteRange> secret =
        wholeFrame ? secretBytes(frame::Direction::FromPanel, bytes[frame::kCommandOffset], bytes.size())
                   : std::vector<ByteRange>{};
    link_.traceReceived(bytes, secret);
}

// Dispatches one frame, then re-arms the poll and link-lost timers. A ProtocolFault or FormatError
// thrown anywhere below ends in fault(), and the early return keeps the timers from being armed
// for a connection that is being ended.
void PanelProtocol::onFrame(const Frame& frame)
{
    // Any frame counts as the first answer, even one that dispatch() then drops.
    noAnswer_.disarm();
    try {
        dispatch(frame);
    } catch (const ProtocolFault& e) {
        fault(e.what());
        return;
    } catch (const FormatError& e) {
        fault(e.what());
        return;
    }
    // Tested after dispatch(), because handling the frame can itself end the connection.
    if (!stopped_) {
        const int32_t wait = directMode() ? ticks::kNextPollDirect : ticks::kNextPollModem;
        // Over a network the wait is shortened by kNetworkReplyHead, so the next poll comes that
        // many ticks sooner.
        timers_.poll.arm(link_.restartTicksOverNetwork() ? wait - ticks::kNetworkReplyHead : wait);
        timers_.linkLost.arm(ticks::kLinkLost);
    }
}

void PanelProtocol::dispatch(const Frame& frame)
{
    const char letter = static_cast<char>(frame.command);
    if (letter == kIdentify) {
        // An answer that arrives after the connection ended (or before any Start) must not
        // bring a connection back that the operator can no longer stop.
        if (!stopped_)
            onIdentify(frame);
        return;
    }
    // Before identification nothing but identify is asked: any other answer is stale.
    if (!connected_)
        return;
    switch (letter) {
    case kReadMemory: onReadReply(frame); break;
    case kWriteMemory: onWriteReply(frame); break;
    case kSetSecurityCode: onSecurityCodeReply(frame); break;
    case kReadClock: onClockReply(frame); break;
    case kSetClock:
        // Queues a clock read, so the time shown afterwards comes from the panel and not from what
        // was sent.
        next_ = kReadClock;
        active_ = kNoCommand;
        if (observer_)
            observer_->clockSet();
        break;
    case kLiveState: monitors_.liveState(frame.data); break;
    case kAction:
        if (monitors_.actionDone())
            next_ = kLiveState;
        active_ = kNoCommand;
        break;
    case kKeyHistory: monitors_.keyHistory(frame.data); break;
    case kKeypadStatus: monitors_.keypadStatus(frame.data); break;
    case kClearEvents:
        active_ = kNoCommand;
        if (observer_)
            observer_->eventsCleared();
        break;
    case kEndConnection:
        active_ = kNoCommand;
        endConnection();
        break;
    default: break; // nothing beyond the timers
    }
}

// Rebuilds the per-panel state from the identify reply. The old image is dropped before decoding,
// so a reply that fails to decode leaves no image behind.
void PanelProtocol::onIdentify(const Frame& frame)
{
    transfer_.clear(); // it may point into the image about to go
    image_.reset();
    const PanelIdentity id = decodePanelIdentity(frame.data);
    identity_ = id;
    if (id.type != identify::kSupportedPanelType) {
        active_ = kNoCommand;
        endConnection();
        if (observer_)
            observer_->message({texts_.incompatibleCaption, texts_.incompatibleText, MessageIcon::Exclamation, {}});
        return;
    }
    // Only a longer image is refused; a length up to and including image::kLength passes.
    if (id.imageLength > image::kLength)
        throw ProtocolFault("the panel reports an image of " + std::to_string(id.imageLength) +
                            " bytes; a type 6 image has " + std::to_string(image::kLength));

    image_ = std::make_unique<Panel06>(site_, details_.blockChecks);
    code_.identified(id.securityCode);
    connected_ = true;
    indicators_.setVersionText(texts_.panelVersion + " " + formatPanelVersion(id.version));
    evaluateConnectedRules();
    stopped_ = false;
    indicators_.setMeter(0);
    if (!directMode())
        link_.setStatusText(StatusPanel::Mode, id.v21() ? texts_.v21 : texts_.bell103);
    link_.setStatusText(StatusPanel::State, texts_.connected);
    active_ = kNoCommand;
    next_ = kReadClock; // so the panel's clock is shown after every connection
    // Comes last because the observer may call back: PanelSession reads codeAccepted() and may
    // call hangup() from inside this call, so the state must already be complete.
    if (observer_)
        observer_->identified(id);
}

// Serves both memory and event reads, since both are answered under the kReadMemory letter;
// active_ tells which completion to run. A stale reply moves nothing, though onFrame() still
// re-arms the timers.
void PanelProtocol::onReadReply(const Frame& frame)
{
    if (active_ != kReadMemory && active_ != kReadEvents)
        return; // no read in progress: nothing to copy into
    if (transfer_.acceptRead(frame.count, frame.data) == Transfer::Reply::Stale)
        return;
    indicators_.setMeter(transfer_.percent());
    if (!transfer_.complete())
        return;
    if (active_ == kReadMemory)
        readCompletion();
    else
        eventCompletion();
    // Cleared after the completion handler, so an observer called there still sees the read as
    // active, and a value set in active_ during that call would be lost.
    active_ = kNoCommand;
}

// Only advances the cursor and the meter. The write is not reported complete here but in
// onSecurityCodeReply(), which relies on active_ still being kWriteMemory.
void PanelProtocol::onWriteReply(const Frame& frame)
{
    if (active_ != kWriteMemory)
        return;
    if (transfer_.acceptWritten(frame.count) == Transfer::Reply::Stale)
        return;
    indicators_.setMeter(transfer_.percent());
}

void PanelProtocol::onSecurityCodeReply(const Frame& frame)
{
    identity_->checks = readCheckValues(frame.data, 0);
    evaluateConnectedRules();
    // Must be taken before active_ is cleared; otherwise the end of a write would be reported as a
    // plain securityCodeSent().
    const bool afterWrite = active_ == kWriteMemory;
    active_ = kNoCommand;
    if (!observer_)
        return;
    if (afterWrite)
        observer_->writeCompleted();
    else
        observer_->securityCodeSent();
}

// Decodes before storing, so if decoding throws, the previous clock record stays in place.
void PanelProtocol::onClockReply(const Frame& frame)
{
    const PanelClock clock = decodeClockRecord(frame.data);
    ClockRecord record{};
    std::copy_n(frame.data.begin(), record.size(), record.begin());
    clockRecord_ = record;
    active_ = kNoCommand;
    if (observer_)
        observer_->panelClockRead(clock);
}

void PanelProtocol::readCompletion()
{
    image_->Decode();
    referenceValid_ = true;
    // Makes the reference equal to what was just read, so a following write has only later edits
    // to send.
    image_->reference() = image_->working();
    if (observer_)
        observer_->readCompleted();
}

void PanelProtocol::eventCompletion()
{
    applyEventsRead(commands_, rights_);
    commandsChanged();
    if (observer_)
        observer_->eventsRead(eventBuffer_);
}

void PanelProtocol::fault(const std::string& reason)
{
    active_ = kNoCommand;
    // The reason goes out before the connection ends, so an observer that finishes on
    // connectionEnded(), as PanelSession does in direct mode, already holds it.
    if (observer_)
        observer_->protocolFault(reason);
    endConnection();
}

} // namespace kvt
