/*
 * Builds a complete connection in memory, so that a test can step it tick by tick and then check
 * what was sent, when, and what the program was told. Each tick of the simulated line runs the
 * protocol, whose requests travel through the link and the line, and through a modem if one is
 * asked for, to the simulated panel. The panel's frame observer files requests and replies with
 * their tick, while the protocol's own reports land in a recording observer. A test sets its
 * options before it builds the rig, then starts the connection and runs ticks. Site data may still
 * be changed after construction, because the protocol works on the rig's own objects.
 */
#pragma once
// The protocol engine wired to the simulated panel over a simulated line on a virtual clock,
// with a record of what each side saw. Every test starts from here.

#include "link/FrameLayout.h"
#include "link/PanelLink.h"
#include "model/PanelDefinition.h"
#include "model/SiteAssignment.h"
#include "model/SiteDetails.h"
#include "protocol/PanelProtocol.h"
#include "sim/SimulatedLine.h"
#include "sim/SimulatedModem.h"
#include "sim/SimulatedPanel.h"
#include "util/LittleEndian.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kvt::testing {

// A request or reply as the simulated panel saw it, with the tick it passed.
struct SeenFrame {
    int64_t tick = 0;
    char command = 0;
    uint16_t address = 0;
    // The count field as sent, which need not be the size of data: a read request carries the
    // number of bytes wanted and no data.
    uint8_t count = 0;
    std::vector<uint8_t> data;
};

// Cuts a frame at fixed offsets without checking its length or its check bytes, so it needs a
// whole frame. The two ends of the data range would cross on anything shorter than the header and
// the check bytes together.
inline SeenFrame parseFrame(std::span<const uint8_t> bytes, int64_t tick)
{
    SeenFrame f;
    f.tick = tick;
    f.command = static_cast<char>(bytes[frame::kCommandOffset]);
    f.address = readU16(bytes, frame::kAddressOffset);
    f.count = bytes[frame::kCountOffset];
    f.data.assign(bytes.begin() + frame::kDataOffset, bytes.end() - frame::kFcsSize);
    return f;
}

// Time stands still here unless a test sets it, so results do not depend on when the tests run. It
// differs from the panel's starting time of 09:00, which lets a test tell the two clocks apart.
class FixedClock : public LocalClock {
public:
    LocalDateTime now() const override { return time; }
    LocalDateTime time{2024, 3, 15, 14, 30, 20};
};

// The vectors keep every report in order, while commands, version, clock and events hold just the
// latest one. To check that something was reported once, use a vector or a counter.
class RecordingObserver : public ProtocolObserver {
public:
    void meterChanged(int percent) override { meters.push_back(percent); }
    void speedButtonChanged(SpeedButton b) override { buttons.push_back(b); }
    void commandsChanged(const ConnectionCommands& c) override { commands = c; }
    void panelVersionChanged(const std::optional<std::string>& t) override { version = t; }
    void message(const LinkMessage& m) override { messages.push_back(m); }
    void dialFinished(const DialProgress& p) override { dials.push_back(p); }
    void identified(const PanelIdentity& id) override { identities.push_back(id); }
    void panelClockRead(const PanelClock& c) override { clock = c; }
    void readCompleted() override { ++reads; }
    void writeCompleted() override { ++writes; }
    void securityCodeSent() override { ++codesSent; }
    void eventsRead(const EventBuffer& b) override
    {
        events = b;
        ++eventReads;
    }
    void eventsCleared() override { ++clears; }
    void protocolFault(const std::string& reason) override { faults.push_back(reason); }
    void connectionEnded() override { ++ends; }

    std::vector<int> meters;
    std::vector<SpeedButton> buttons;
    ConnectionCommands commands;
    std::optional<std::string> version;
    std::optional<PanelClock> clock; // the last one read
    std::vector<LinkMessage> messages;
    std::vector<DialProgress> dials;
    std::vector<PanelIdentity> identities;
    int reads = 0, writes = 0, codesSent = 0, eventReads = 0, clears = 0, ends = 0;
    std::optional<EventBuffer> events;
    std::vector<std::string> faults;
};

inline OperatorRights allRights()
{
    std::array<uint8_t, OperatorRights::kFlagCount> flags;
    flags.fill(1);
    return OperatorRights(flags);
}

// The numbers are used as indexes without a range check, so each must be from 0 to kFlagCount - 1.
// Rights not listed stay 0.
inline OperatorRights rightsOf(const std::vector<int>& granted)
{
    std::array<uint8_t, OperatorRights::kFlagCount> flags{};
    for (int n : granted)
        flags[static_cast<size_t>(n)] = 1;
    return OperatorRights(flags);
}

struct RigOptions {
    SimulatedPanelConfig panel;
    bool modem = false;
    SimulatedModemConfig modemConfig;
    int32_t baud = 0;
    OperatorRights rights = allRights();
    // The code the program offers, as opposed to panel.securityCode, which the panel expects.
    // Giving them different values is how a test gets a code that is not accepted.
    uint32_t siteCode = 0;
    // The line's port reached as a network link, and whether its driver can start the ticks afresh.
    bool overNetwork = false;
    bool tickRestart = false;
    bool tickRunning = true; // a stopped tick is not started by a restart
};

// The callbacks set up in the constructor capture this, so a rig has to stay at the address where
// it was built.
class ProtocolRig {
public:
    explicit ProtocolRig(RigOptions options = {}) : options_(std::move(options))
    {
        // This replaces any clock a test put into the panel options, so every rig starts from the
        // same panel time.
        options_.panel.clock = {2024, 3, 15, 9, 0, 0};
        panel = std::make_unique<SimulatedPanel>(options_.panel);
        if (options_.modem) {
            modem = std::make_unique<SimulatedModem>(*panel, options_.modemConfig);
            modem->setExchangeObserver([this](TraceDirection d, std::span<const uint8_t> bytes) {
                // The direction is seen from the modem, so Received means the command lines coming
                // from the program.
                if (d == TraceDirection::Received)
                    modemCommands.emplace_back(bytes.begin(), bytes.end());
            });
        }
        // The cast gives both branches the common base type, as a modem and a panel have no common
        // type of their own. With a modem the line ends there and the panel sits behind it.
        LineEndpoint& farEnd = modem ? static_cast<LineEndpoint&>(*modem) : *panel;
        line = std::make_unique<SimulatedLine>(farEnd, options_.baud);
        // The line has to exist before this observer is called, since the observer reads the tick
        // from it.
        panel->setFrameObserver([this](TraceDirection d, std::span<const uint8_t> bytes, std::span<const ByteRange>) {
            (d == TraceDirection::Received ? requests : replies).push_back(parseFrame(bytes, line->ticks()));
        });

        site.SetAllDefaults(true);
        details.securityCode = options_.siteCode;
        details.phone = "5551234";
        link = std::make_unique<PanelLink>(line->programPort(), store);
        link->load();
        if (options_.overNetwork)
            link->setNetworkPort(&line->programPort());
        if (options_.tickRestart)
            link->setTickRestart([this] {
                // A stopped tick answers false and leaves no entry, so tickRestarts counts only
                // restarts that took effect.
                if (options_.tickRunning)
                    tickRestarts.push_back(line->ticks());
                return options_.tickRunning;
            });
        link->overridePort(options_.modem ? LinkMode::Modem : LinkMode::Direct,
                           options_.overNetwork ? "tcp://127.0.0.1:4001" : "/dev/simulated");
        // An ASSERT cannot be used in a constructor, because it returns from the function. A port
        // that fails to open is therefore reported, and construction goes on.
        EXPECT_EQ(link->open(), std::nullopt);
        protocol = std::make_unique<PanelProtocol>(*link, site, details, clock);
        protocol->setObserver(&observer);
        protocol->setRights(options_.rights);
        // One protocol tick per line tick. A test that needs more work done in each tick sets its
        // own handler, which must then call protocol->tick() itself, as runSession does.
        line->setProgramTick([this] { protocol->tick(); });
    }

    void run(int64_t ticks) { line->runTicks(ticks); }
    // The result tells whether the condition came true within maxTicks, so a test should check it
    // before relying on the state.
    bool runUntil(const std::function<bool()>& done, int64_t maxTicks = 5000) { return line->runUntil(done, maxTicks); }

    // Start, identification and the clock read that follows it.
    void connect()
    {
        ASSERT_EQ(protocol->start(), PanelProtocol::StartResult::Started);
        // Being connected is not enough, since the clock read comes after it and would still be
        // under way. Once this returns, the requests start with V and R, so index 2 is the first
        // one after the set-up. A failed ASSERT leaves only this function, not the test that
        // called it.
        ASSERT_TRUE(runUntil([this] { return protocol->connected() && protocol->clockRecord().has_value(); }));
    }
    // Runs until the connection is idle again (no operation, nothing asked for).
    bool runUntilIdle(int64_t maxTicks = 5000)
    {
        return runUntil([this] { return protocol->activeCommand() == 0 && protocol->nextCommand() == 0; }, maxTicks);
    }
    void assign(const std::string& assignment) { applyAssignment(assignment, details, site); }

    // Pass an earlier requests.size() as from to see only what was sent since then.
    std::vector<SeenFrame> requestsOf(char command, size_t from = 0) const
    {
        std::vector<SeenFrame> out;
        for (size_t i = from; i < requests.size(); ++i)
            if (requests[i].command == command)
                out.push_back(requests[i]);
        return out;
    }
    std::string requestLetters(size_t from = 0) const
    {
        std::string letters;
        for (size_t i = from; i < requests.size(); ++i)
            letters += requests[i].command;
        return letters;
    }

    RigOptions options_;
    // Members are destroyed in reverse order, so the protocol goes before the observer, clock,
    // site data and link it uses, and the link before the line whose port it holds. Keep this
    // order when adding members.
    std::unique_ptr<SimulatedPanel> panel;
    std::unique_ptr<SimulatedModem> modem;
    std::unique_ptr<SimulatedLine> line;
    MemorySettingsStore store;
    std::unique_ptr<PanelLink> link;
    PanelDefinition site;
    SiteDetails details;
    FixedClock clock;
    RecordingObserver observer;
    std::unique_ptr<PanelProtocol> protocol;
    std::vector<SeenFrame> requests;
    std::vector<SeenFrame> replies;
    // The command lines the simulated modem took in.
    std::vector<std::string> modemCommands;
    // The ticks at which the link asked its driver to start the ticks afresh.
    std::vector<int64_t> tickRestarts;
};

} // namespace kvt::testing
