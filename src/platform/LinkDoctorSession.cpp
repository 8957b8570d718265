/*
 * Builds the list of checks for one port in the constructor, then runs it from the event loop. The
 * constructor tells a link URL from a serial device, queues the matching checks in run_, adds the
 * modem and panel checks after them, and ends the list early where a later check would have
 * nothing to work on. The device and host probes are queued as closures, so they run when the run
 * reaches them, after start().
 */
#include "platform/LinkDoctorSession.h"

#include "link/DoctorVerdicts.h"
#include "link/LinkUrl.h"
#include "link/ModemInfo.h"
#include "platform/MachineLinkFacts.h"
#include "platform/PortDirectory.h"

namespace kvt {

namespace {

// Wraps work that has its whole answer in one call: done is called before the check's first
// function returns. What the closure captures must still be valid when the run gets to it.
DoctorRun::Check immediate(std::function<std::vector<DoctorStep>()> steps)
{
    return {[steps = std::move(steps)](DoctorRun::Done done) { done(steps()); }, {}};
}

// The device's own checks, stopping where one fails: without the device nothing else can be asked.
std::vector<DoctorStep> deviceSteps(const std::string& path)
{
    std::vector<DoctorStep> steps;
    const auto facts = machineDeviceFacts(path);
    steps.push_back(deviceStep(path, facts));
    if (!steps.back().ok)
        return steps;
    // Dereferencing facts relies on deviceStep() failing when the device's status could not be
    // read.
    steps.push_back(permissionStep(path, *facts, machineUser()));
    if (!steps.back().ok)
        return steps;
    steps.push_back(busyStep(path, machinePortHolders(path)));
    if (!steps.back().ok)
        return steps;
    steps.push_back(adapterStep(machineAdapterDescription(path)));
    return steps;
}

} // namespace

LinkDoctorSession::LinkDoctorSession(LinkDoctorOptions options, SettingsStore& store, const LocalClock& clock,
                                     PanelDefinition& panel, SiteDetails& details)
    : options_(std::move(options)), store_(store), clock_(clock), details_(details), ticks_([this] { run_.tick(); })
{
    // A phone in the options is written into the caller's details, and that change outlasts the
    // session.
    if (options_.phone)
        details_.phone = *options_.phone;
    network_.options().caFile = options_.caFile;
    network_.options().expectedFingerprint = options_.fingerprint;
    network_.options().pins = &store_;
    // The doctor's verdict on "no other client holds it" needs the converter's answer first.
    network_.options().awaitRefusal = true;

    const auto url = looksLikeLinkUrl(options_.port) ? parseLinkUrl(options_.port) : LinkUrlParse{};
    if (looksLikeLinkUrl(options_.port)) {
        networkLink_ = true;
        // A malformed address leaves one failing step as the whole run. The error text is copied
        // because url ends with the constructor.
        if (!url.url) {
            const std::string error = url.error;
            run_.add(immediate([error] {
                return std::vector<DoctorStep>{{"resolve", false, error,
                                                "write the address as tcp://HOST:PORT, "
                                                "rfc2217://HOST:PORT or with tls+ in front"}};
            }));
            return;
        }
        addNetworkChecks(*url.url);
    } else {
        addSerialChecks();
    }
    // linkPort() goes by networkLink_, so this must follow the branch above. Without a number the
    // modem is still checked, then a failing dial step ends the list.
    if (options_.modem) {
        modem_ = std::make_unique<ModemCheck>(linkPort(), options_.port, readModemKey(store_));
        run_.add(modem_->check());
        if (details_.phone.empty()) {
            run_.add(immediate([] {
                return std::vector<DoctorStep>{
                    {"dial", false, "no phone number to dial", "give --phone NUMBER or a site with a phone number"}};
            }));
            return;
        }
    }
    PanelAnswerCheck::Options check{options_.port, options_.modem, options_.site};
    panel_ = std::make_unique<PanelAnswerCheck>(serial_, &network_, store_, clock_, panel, details_, check,
                                                [this] { return std::chrono::milliseconds{elapsed_.elapsed()}; });
    run_.add(panel_->check());
}

LinkDoctorSession::~LinkDoctorSession() { ticks_.stop(); }

void LinkDoctorSession::start(std::function<void()> finished)
{
    // Handler, clock and ticks are in place before run_.start(), since an immediate check answers
    // inside the call that begins it.
    run_.setFinishedHandler([this, finished = std::move(finished)] {
        ticks_.stop();
        if (finished)
            finished();
    });
    elapsed_.start();
    ticks_.start();
    run_.start();
}

void LinkDoctorSession::addSerialChecks()
{
    const std::string path = serialDeviceFile(options_.port);
    run_.add(immediate([path] { return deviceSteps(path); }));
    if (options_.loopback) {
        loopback_ = std::make_unique<LoopbackCheck>(serial_, options_.port);
        run_.add(loopback_->check());
    }
}

void LinkDoctorSession::addNetworkChecks(const LinkUrl& url)
{
    const std::string host = url.host;
    run_.add(immediate([host] {
        const ResolvedHost resolved = machineResolve(host);
        return std::vector<DoctorStep>{resolveStep(host, resolved.addresses, resolved.error)};
    }));
    // url is copied: the parse result it refers to is gone by the time the check runs.
    run_.add(immediate([this, url] { return openNetwork(url); }));
}

std::vector<DoctorStep> LinkDoctorSession::openNetwork(const LinkUrl& url)
{
    const std::string address = linkAddress(url);
    if (network_.open(formatLinkUrl(url), linkBaud())) {
        if (network_.failure())
            return {networkFailureStep(*network_.failure())};
        return {{"connect", false, "cannot connect to " + address, "check the converter and the network"}};
    }
    std::vector<DoctorStep> steps{connectedStep(address)};
    // A successful open() already implies the handshake and the confirmed speed, so these steps
    // only report them. A TLS link with RFC 2217 gives four steps: connect, TLS, RFC 2217 and
    // free.
    if (url.tls)
        steps.push_back(tlsStep("handshake done, certificate trusted"));
    if (url.protocol == NetworkProtocol::Rfc2217)
        steps.push_back(rfc2217Step(linkBaud()));
    steps.push_back(networkFreeStep(address));
    // The checks after this one open the link afresh, as the program does.
    network_.close();
    return steps;
}

SerialPort& LinkDoctorSession::linkPort()
{
    if (networkLink_)
        return network_;
    return serial_;
}

int32_t LinkDoctorSession::linkBaud() const { return options_.modem ? kModemBaud : kDirectBaud; }

} // namespace kvt
