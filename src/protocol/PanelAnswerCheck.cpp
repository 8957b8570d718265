/*
 * Opens a link, runs one info session over it and turns the outcome into the doctor's steps. start
 * builds the link, the protocol and the session in that order, and repeated calls of tick then
 * drive the exchange until the session calls finished. The reply timer is attached as the link's
 * trace before the link opens, so the identify exchange passes through it.
 */
#include "protocol/PanelAnswerCheck.h"

#include "link/DoctorVerdicts.h"
#include "link/FrameLayout.h"
#include "logins/OperatorRights.h"
#include "logins/Right.h"
#include "protocol/CommandLetter.h"

#include <array>

namespace kvt {

PanelAnswerCheck::PanelAnswerCheck(SerialPort& port, SerialPort* networkPort, SettingsStore& store,
                                   const LocalClock& clock, PanelDefinition& site, SiteDetails& details,
                                   Options options, Milliseconds elapsed)
    : port_(port), networkPort_(networkPort), store_(store), clock_(clock), site_(site), details_(details),
      options_(std::move(options)), elapsed_(std::move(elapsed))
{
}

PanelAnswerCheck::~PanelAnswerCheck()
{
    // The reverse of the order they were built in: the session works on the protocol, and the
    // protocol's destructor still calls the link to detach its handlers.
    session_.reset();
    protocol_.reset();
    if (link_)
        link_->close();
}

void IdentifyReplyTimer::writeMasked(TraceDirection direction, std::span<const uint8_t> bytes,
                                     std::span<const ByteRange>, std::chrono::milliseconds time)
{
    if (direction == TraceDirection::Sent) {
        lastSent_ = time;
        return;
    }
    // The size test comes first, so neither index reads past a short run of bytes.
    const bool identifyReply = bytes.size() > frame::kCommandOffset && bytes[0] == frame::kLeadIn &&
                               bytes[frame::kCommandOffset] == static_cast<uint8_t>(command::kIdentify);
    // Only the first reply counts, timed from the latest send before it: sends at 1000 and 3000 ms
    // and a reply at 3200 ms give 200 ms.
    if (identifyReply && lastSent_ && !replyTime_)
        replyTime_ = time - *lastSent_;
}

DoctorRun::Check PanelAnswerCheck::check()
{
    // Both functions capture this object, so it must outlive the returned check.
    return {[this](DoctorRun::Done done) { start(std::move(done)); }, [this] { tick(); }};
}

void PanelAnswerCheck::start(DoctorRun::Done done)
{
    done_ = std::move(done);
    const LinkMode mode = options_.modem ? LinkMode::Modem : LinkMode::Direct;
    link_ = std::make_unique<PanelLink>(port_, store_);
    link_->setNetworkPort(networkPort_);
    link_->load();
    link_->overridePort(mode, options_.device);
    link_->setTrace(&replyTimer_, elapsed_);
    if (auto error = link_->open()) {
        // No session has been made at this point, so later ticks return at once.
        done_({panelStep(std::nullopt, *error)});
        return;
    }
    protocol_ = std::make_unique<PanelProtocol>(*link_, site_, details_, clock_);
    // The check needs no login: it may only start a connection, which identifies the panel.
    std::array<uint8_t, OperatorRights::kFlagCount> flags{};
    flags[static_cast<size_t>(Right::InitiateCommunications)] = 1;
    // Must come before the session begins: the protocol's start refuses while its dial command is
    // off, and setRights applies the login rules to the commands.
    protocol_->setRights(OperatorRights(flags));
    session_ = std::make_unique<PanelSession>(*protocol_, mode, PanelSession::Operation::Info);
    session_->setFinishedHandler([this] { finished(); });
    if (!session_->begin())
        finished();
}

void PanelAnswerCheck::tick()
{
    if (!session_ || session_->finished())
        return;
    // The protocol goes first, as its tick also ticks the link; the session then sees the state
    // this tick has left.
    protocol_->tick();
    session_->tick();
}

void PanelAnswerCheck::finished()
{
    if (!done_)
        return; // told already (a session that ends while it begins)
    const auto& identity = session_->identity();
    std::vector<DoctorStep> steps;
    // Without an identity there is no dial step, and a failed call shows up only in the panel step
    // below.
    if (options_.modem && identity)
        steps.push_back({"dial", true, "the call to " + details_.phone + " connected", {}});
    if (!identity) {
        steps.push_back(panelStep(std::nullopt, session_->failure().value_or("")));
    } else {
        const auto replied = replyTimer_.replyTime().value_or(std::chrono::milliseconds{0});
        steps.push_back(panelStep(PanelAnswer{identity->type, formatPanelVersion(identity->version), replied.count()}));
        if (options_.checkCode)
            steps.push_back(codeStep(session_->codeAccepted()));
    }
    // The callback runs from a local, and no member is touched after it.
    auto done = std::move(done_);
    done(std::move(steps));
}

} // namespace kvt
