#pragma once
// A Hayes modem in front of the simulated panel. In command mode it answers every "AT" command
// with OK; a dial command ("ATD...") answers, after a short delay, "CONNECT 300" and puts the call
// through, whereupon the panel sends its first frame. On line, bytes pass both ways; the escape
// "+++", after a guard time of silence and followed by another, returns to command mode with OK,
// and "ATH" then hangs up. Letting go of the line (DTR dropped) hangs up as well.
// It holds the escape's guard times as strictly as a Hayes modem with S12 at its default: "+++"
// that comes within a second of other bytes is data, and so is whatever follows it.
// Two faults can be set: a deaf modem (switched off, unplugged) that answers nothing, and a line
// that closes in the middle of a call (a USB adapter pulled out).

#include "link/LineTrace.h"
#include "sim/LineEndpoint.h"
#include "sim/SimulatedPanel.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

struct SimulatedModemConfig {
    int32_t connectDelayTicks = 9;   // from the dial command to CONNECT (half a second)
    int32_t escapeGuardTicks = 18;   // silence before the escape (1 s)
    int32_t escapeSettleTicks = 18;  // silence after the escape before the modem takes it (1 s)
    bool deaf = false;               // takes in commands (for the trace) but answers and does nothing
    int32_t closeLineAfterTicks = 0; // when above 0, the line closes this long after CONNECT
};

class SimulatedModem : public LineEndpoint {
public:
    enum class State {
        Command,  // taking AT commands; no call
        Dialling, // a dial command is under way
        Online,   // the call is up and bytes pass
        Escaped,  // the call is up, the modem takes commands
    };
    // The modem's own exchanges (commands it took and answers it gave), for a line trace.
    using ExchangeObserver = std::function<void(TraceDirection direction, std::span<const uint8_t> bytes)>;

    static constexpr size_t kMaxCommandLine = 255;

    explicit SimulatedModem(SimulatedPanel& panel, SimulatedModemConfig config = {});

    void setSender(Sender sender) override { sender_ = std::move(sender); }
    void setCloser(Closer closer) override { closer_ = std::move(closer); }
    void receive(std::span<const uint8_t> bytes) override;
    void tick() override;
    void lineDropped() override;

    void setExchangeObserver(ExchangeObserver observer) { exchangeObserver_ = std::move(observer); }
    State state() const { return state_; }

private:
    void commandByte(uint8_t byte);
    void onlineByte(uint8_t byte);
    void command(std::string_view line);
    void respond(std::string_view text);
    void connect();
    void hangUp();
    void closeLine();
    void fromPanel(std::span<const uint8_t> bytes);

    SimulatedPanel& panel_;
    SimulatedModemConfig config_;
    Sender sender_;
    Closer closer_;
    ExchangeObserver exchangeObserver_;
    State state_ = State::Command;
    std::string line_;
    int32_t dialLeft_ = 0;
    int32_t closeLeft_ = 0;
    int32_t silentTicks_ = 0;
    int plusCount_ = 0;
};

} // namespace kvt
