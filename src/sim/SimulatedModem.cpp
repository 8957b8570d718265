/*
 * Plays a modem as a state machine between the serial line and the panel. receive() sends each
 * byte to the command line or to the panel according to the state at that moment, so one delivery
 * can hold both kinds. tick() drives what depends on time: the end of dialling, the silence around
 * the escape, and the closing of the line. Panel output comes in through fromPanel() and passes
 * only while the call is on line.
 */
#include "sim/SimulatedModem.h"

#include <algorithm>
#include <cctype>

namespace kvt {

namespace {

constexpr uint8_t kCarriageReturn = '\r';
constexpr uint8_t kLineFeed = '\n';
constexpr uint8_t kEscapeCharacter = '+';
constexpr int kEscapeLength = 3;
constexpr std::string_view kConnect = "CONNECT 300";

std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

} // namespace

SimulatedModem::SimulatedModem(SimulatedPanel& panel, SimulatedModemConfig config) : panel_(panel), config_(config)
{
    panel_.setSender([this](std::span<const uint8_t> bytes) { fromPanel(bytes); });
}

void SimulatedModem::receive(std::span<const uint8_t> bytes)
{
    for (uint8_t b : bytes) {
        if (state_ == State::Online)
            onlineByte(b);
        else
            commandByte(b);
    }
}

void SimulatedModem::tick()
{
    const bool onCall = state_ == State::Online || state_ == State::Escaped;
    // The countdown starts at CONNECT and runs only during a call, escaped or not. A setting of 0
    // never gets past the first test, so the line stays up.
    if (onCall && closeLeft_ > 0 && --closeLeft_ == 0) {
        closeLine();
        return;
    }
    // Counting stops at the sum of both guard times, which is enough for either comparison and
    // keeps the counter from growing without end.
    if (silentTicks_ < config_.escapeGuardTicks + config_.escapeSettleTicks)
        ++silentTicks_;
    if (state_ == State::Dialling && --dialLeft_ <= 0)
        connect();
    // onlineByte() zeroes the silence with every byte, so this silence began after the third
    // escape character.
    if (state_ == State::Online && plusCount_ == kEscapeLength && silentTicks_ >= config_.escapeSettleTicks) {
        plusCount_ = 0;
        state_ = State::Escaped;
        respond("OK");
    }
}

// The line goes as a whole; where nobody can close it, the call at least ends.
void SimulatedModem::closeLine()
{
    if (closer_)
        closer_();
    else
        lineDropped();
}

void SimulatedModem::lineDropped()
{
    // The panel hears of it only if a call was up; a dial under way is simply dropped.
    if (state_ == State::Online || state_ == State::Escaped)
        panel_.lineDropped();
    state_ = State::Command;
    line_.clear();
    plusCount_ = 0;
}

void SimulatedModem::commandByte(uint8_t byte)
{
    if (state_ == State::Dialling) {
        // Any character ends a dial in progress.
        state_ = State::Command;
        // The byte that ended the dial is used up here and does not start a new command line.
        respond("NO CARRIER");
        return;
    }
    if (byte == kLineFeed)
        return;
    if (byte != kCarriageReturn) {
        // Characters past the limit are dropped, yet the carriage return still runs what was kept.
        if (line_.size() < kMaxCommandLine)
            line_.push_back(static_cast<char>(byte));
        return;
    }
    const std::string line = line_;
    line_.clear();
    if (exchangeObserver_ && !line.empty())
        exchangeObserver_(TraceDirection::Received,
                          std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    // The observer has already been told, so a deaf modem's trace still shows the commands.
    if (!config_.deaf)
        command(line);
}

// Bytes pass to the panel; three escape characters after a guard time of silence, followed by
// silence, return the modem to command mode (tick()).
void SimulatedModem::onlineByte(uint8_t byte)
{
    // Read before silentTicks_ is zeroed below. Only the first escape character needs silence
    // before it; the next two may follow at once. A fourth, or any other byte, sets the count back
    // to 0 and makes it all data.
    const bool guarded = silentTicks_ >= config_.escapeGuardTicks;
    if (byte == kEscapeCharacter && plusCount_ < kEscapeLength && (plusCount_ > 0 || guarded))
        ++plusCount_;
    else
        plusCount_ = 0;
    silentTicks_ = 0;
    const uint8_t one[] = {byte};
    // Escape characters reach the panel too, because the modem cannot know yet whether they will
    // count.
    panel_.receive(one);
}

void SimulatedModem::command(std::string_view text)
{
    // A modem looks for "AT" and ignores what came before it.
    const std::string line = upper(text);
    const size_t at = line.find("AT");
    if (at == std::string::npos) {
        if (!line.empty())
            respond("ERROR");
        return;
    }
    // The text after "AT" decides: "xatdt5" becomes "XATDT5", leaving "DT5", a dial command.
    const std::string_view cmd = std::string_view(line).substr(at + 2);
    const bool onCall = state_ == State::Escaped;
    if (cmd.starts_with("D")) {
        if (onCall) {
            respond("ERROR");
            return;
        }
        state_ = State::Dialling;
        dialLeft_ = config_.connectDelayTicks;
        return;
    }
    // Both commands end an escaped call; without a call they just answer OK.
    if (cmd.starts_with("H") || cmd.starts_with("Z")) {
        if (onCall)
            hangUp();
        respond("OK");
        return;
    }
    // Without a call this falls through to the plain OK.
    if (cmd.starts_with("O") && onCall) {
        state_ = State::Online;
        respond(kConnect);
        return;
    }
    respond("OK");
}

void SimulatedModem::connect()
{
    // The state must be Online before the greeting is sent, or fromPanel() would drop it. CONNECT
    // goes out ahead of the panel's first frame.
    state_ = State::Online;
    silentTicks_ = 0;
    plusCount_ = 0;
    closeLeft_ = config_.closeLineAfterTicks;
    respond(kConnect);
    panel_.sendGreeting();
}

void SimulatedModem::hangUp()
{
    state_ = State::Command;
    panel_.lineDropped();
}

void SimulatedModem::respond(std::string_view text)
{
    const std::string bytes = "\r\n" + std::string(text) + "\r\n";
    const std::span<const uint8_t> out(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (exchangeObserver_)
        exchangeObserver_(TraceDirection::Sent, out);
    if (sender_)
        sender_(out);
}

void SimulatedModem::fromPanel(std::span<const uint8_t> bytes)
{
    // Whatever the panel sends while the modem is not on line is lost.
    if (state_ == State::Online && sender_)
        sender_(bytes);
}

} // namespace kvt
