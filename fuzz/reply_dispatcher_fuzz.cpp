// The protocol's reply dispatcher fed with hostile frames. The input is a little script: frames
// with any letter, count and data (with a correct FCS, so that they reach the dispatcher), raw
// bytes, identify replies with any lengths, ticks, and the operator's and the monitors' commands
// in between, so that replies arrive in every state of the connection. Nothing it sends may
// move a cursor past its buffer or hang the engine.

#include "link/FrameWriter.h"
#include "link/PanelLink.h"
#include "link/SerialPort.h"
#include "protocol/PanelIdentity.h"
#include "protocol/PanelProtocol.h"
#include "util/MemorySettingsStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace kvt;

// Drives a PanelProtocol through an in-memory serial port: each script byte modulo 6 picks a step,
// and the bytes after it are that step's operands. FuzzPort drops what the protocol writes and
// passes delivered bytes straight to the registered receive handler, while its carrier always
// reads as present. The clock stands still and the monitors ignore their callbacks, so the script
// alone decides what happens next. Port, link, site and protocol are rebuilt for each input; the
// default panel definition is the one object kept between inputs.
class FuzzPort : public SerialPort {
public:
    std::optional<std::string> open(const std::string&, int32_t) override
    {
        open_ = true;
        return std::nullopt;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void write(std::span<const uint8_t>) override {}
    bool carrierDetect() override { return true; }
    void setReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }
    void deliver(std::span<const uint8_t> bytes)
    {
        // Bytes delivered while no handler is registered are dropped.
        if (handler_)
            handler_(bytes);
    }

private:
    bool open_ = false;
    ReceiveHandler handler_;
};

class FixedClock : public LocalClock {
public:
    // The last second of a leap day, a date that exists only in leap years. Being constant, it
    // lets the same input see the same time on every run.
    LocalDateTime now() const override { return {2024, 2, 29, 23, 59, 59}; }
};

class Monitors : public RealTimeMonitorView, public KeypadMonitorView {
public:
    void Refresh(const LiveState&) override {}
    void ActionDone() override {}
    void RefreshHistory(const KeyHistory&) override {}
    void RefreshStatus(const KeypadStatus&) override {}
};

// Reads the script; past its end every byte reads as 0.
class Script {
public:
    Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    // Stops at the end of the script instead of padding with zeros as next() does: with 3 bytes
    // left, take(10) returns 3.
    std::vector<uint8_t> take(size_t n)
    {
        std::vector<uint8_t> bytes;
        while (bytes.size() < n && more())
            bytes.push_back(next());
        return bytes;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void deliverFrame(FuzzPort& port, Frame frame) { port.deliver(buildFrame(frame, frame::Direction::FromPanel)); }

void identifyPanel(FuzzPort& port, Script& s)
{
    PanelIdentity id;
    id.version = 620;
    // Fifteen of the sixteen low nibbles give type 6; only a low nibble of 0 takes the type from
    // the script. So 0x21 gives type 6 and uses one byte, while 0x20 followed by 0x09 gives type 9
    // and uses two.
    id.type = (s.next() & 0x0F) == 0 ? s.next() : 6;
    // Only the high byte comes from the script, so the address is a multiple of 256: 0x12 gives
    // 0x1200.
    id.imageAddress = static_cast<uint16_t>(s.next() << 8);
    id.imageLength = static_cast<uint16_t>((s.next() << 8) | s.next());
    id.eventAddress = 0x0800;
    id.modemStandard = s.next();
    for (auto& check : id.checks)
        check = static_cast<uint16_t>(s.next());
    id.securityCode = s.next();
    Frame f;
    f.command = 'V';
    f.data = encodePanelIdentity(id);
    // The count agrees with the encoded data here, unlike the free frames of step 1, whose count
    // and length are chosen separately.
    f.count = static_cast<uint8_t>(f.data.size());
    deliverFrame(port, f);
}

// Any byte selects a command, since it is reduced modulo 14: 14 does the same as 0. The argument
// matters only to cases 9 and 10, but the caller reads it for each command, so a command step has
// the same length whichever one it picks.
void command(PanelProtocol& protocol, Monitors& monitors, uint8_t which, uint8_t argument)
{
    switch (which % 14) {
    case 0: protocol.fromPanel(); break;
    case 1: protocol.toPanel(); break;
    case 2: protocol.obtainEvents(); break;
    case 3: protocol.synchClock(); break;
    case 4: protocol.update(); break;
    case 5: protocol.hangup(); break;
    case 6: protocol.openRealTimeMonitor(monitors); break;
    case 7: protocol.openKeypadMonitor(monitors); break;
    case 8: protocol.closeMonitor(); break;
    case 9: protocol.requestAction(ActionRecord{argument, 0, 0, argument, 0, 0, 0, 0, 0}); break;
    case 10: protocol.requestKeypadStatus(argument); break;
    case 11: protocol.clearPanelEvents(); break;
    case 12: protocol.configurationReplaced(); break;
    // The protocol was already started before the script began, so this starts it again in
    // whatever state the script has reached.
    case 13: protocol.start(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Filled in once, on the first call, and then copied into each input's site, so every input
    // begins from the same defaults.
    static const PanelDefinition defaults = [] {
        PanelDefinition d;
        d.SetAllDefaults(true);
        return d;
    }();

    // The link is built on the port and the store, and the protocol on the link, site, details and
    // clock. Locals are destroyed in reverse order, so the protocol goes before the things it was
    // given.
    FuzzPort port;
    MemorySettingsStore store;
    PanelLink link(port, store);
    link.load();
    link.overridePort(LinkMode::Direct, "fuzz");
    link.open();
    PanelDefinition site = defaults;
    SiteDetails details;
    FixedClock clock;
    PanelProtocol protocol(link, site, details, clock);
    std::array<uint8_t, OperatorRights::kFlagCount> all;
    all.fill(1);
    protocol.setRights(OperatorRights(all));
    protocol.start();
    Monitors monitors;

    Script s(data, size);
    // Each turn reads at least the step byte, so the loop ends for every input.
    while (s.more()) {
        switch (s.next() % 6) {
        case 0: {
            const int ticks = s.next() % 64;
            for (int i = 0; i < ticks; ++i)
                protocol.tick();
            break;
        }
        case 1: {
            Frame f;
            f.command = s.next();
            f.count = s.next();
            // The added 1 makes kMaxData itself a possible length. The data can still be shorter
            // when the script runs out, and the count above is not adjusted to it.
            f.data = s.take(s.next() % (frame::kMaxData + 1));
            deliverFrame(port, f);
            break;
        }
        case 2: {
            // Up to 79 bytes, delivered as they are, with no framing or FCS added.
            const auto bytes = s.take(s.next() % 80);
            port.deliver(bytes);
            break;
        }
        case 3: identifyPanel(port, s); break;
        case 4: {
            // Read in a statement of its own because C++ does not fix the order in which call
            // arguments are evaluated; this way the command byte comes before its argument.
            const uint8_t which = s.next();
            command(protocol, monitors, which, s.next());
            break;
        }
        case 5:
            // Long enough for the poll timer, so that requests go out between replies.
            for (int i = 0; i < 37; ++i)
                protocol.tick();
            break;
        }
    }
    return 0;
}
