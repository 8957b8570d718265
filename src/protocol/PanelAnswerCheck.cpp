#include "protocol/PanelAnswerCheck.h"

#include "link/DoctorVerdicts.h"
#include "logins/OperatorRights.h"
#include "logins/Right.h"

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
    session_.reset();
    protocol_.reset();
    if (link_)
        link_->close();
}

DoctorRun::Check PanelAnswerCheck::check()
{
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
    if (auto error = link_->open()) {
        done_({panelStep(std::nullopt, *error)});
        return;
    }
    protocol_ = std::make_unique<PanelProtocol>(*link_, site_, details_, clock_);
    // The check needs no login: it may only start a connection, which identifies the panel.
    std::array<uint8_t, OperatorRights::kFlagCount> flags{};
    flags[static_cast<size_t>(Right::InitiateCommunications)] = 1;
    protocol_->setRights(OperatorRights(flags));
    session_ = std::make_unique<PanelSession>(*protocol_, mode, PanelSession::Operation::Info);
    session_->setFinishedHandler([this] { finished(); });
    startedAt_ = elapsed_();
    if (!session_->begin())
        finished();
}

void PanelAnswerCheck::tick()
{
    if (!session_ || session_->finished())
        return;
    protocol_->tick();
    session_->tick();
    // The reply is seen at the latest on the tick after it came.
    if (!repliedAt_ && session_ && session_->identity())
        repliedAt_ = elapsed_();
}

void PanelAnswerCheck::finished()
{
    if (!done_)
        return; // told already (a session that ends while it begins)
    const auto& identity = session_->identity();
    std::vector<DoctorStep> steps;
    if (options_.modem && identity)
        steps.push_back({"dial", true, "the call to " + details_.phone + " connected", {}});
    if (!identity) {
        steps.push_back(panelStep(std::nullopt, session_->failure().value_or("")));
    } else {
        const auto replied = repliedAt_.value_or(elapsed_()) - startedAt_;
        steps.push_back(panelStep(PanelAnswer{identity->type, formatPanelVersion(identity->version), replied.count()}));
        if (options_.checkCode)
            steps.push_back(codeStep(session_->codeAccepted()));
    }
    auto done = std::move(done_);
    done(std::move(steps));
}

} // namespace kvt
