/*
 * Runs a dialogue of up to three commands with a modem and reports one step, passed or failed,
 * through the done callback. Received bytes are gathered into lines, and an OK moves the stage on
 * and sends the next command. Any other recognised response, or a timeout counted by tick(), ends
 * the check with advice that fits the stage. While the stage is not Idle, the check holds the port
 * open, and finish() is the one way back to Idle.
 */
#include "link/ModemCheck.h"

#include "link/ModemCommand.h"
#include "link/ModemResponse.h"

namespace kvt {

namespace {

constexpr const char* kAttention = "AT^M";
constexpr const char* kIdentify = "ATI^M";

DoctorStep modemFailed(std::string detail, std::string advice)
{
    return {"modem", false, std::move(detail), std::move(advice)};
}

// The command as the modem echoes it: the text without its control characters.
std::string echoOf(std::string_view command)
{
    std::string text;
    for (const auto& step : parseModemCommand(command))
        for (char c : step.send)
            if (static_cast<unsigned char>(c) >= 0x20)
                text += c;
    return text;
}

} // namespace

ModemCheck::ModemCheck(SerialPort& port, std::string device, ModemInfo info)
    : port_(port), device_(std::move(device)), info_(std::move(info)),
      sender_([this](std::span<const uint8_t> bytes) { port_.write(bytes); })
{
}

ModemCheck::~ModemCheck()
{
    // The stage leaves Idle only after a successful open, so a port this check did not open is
    // left alone.
    if (stage_ != Stage::Idle)
        port_.close();
    // The handler captures this and must not outlive the object.
    port_.setReceiveHandler({});
}

DoctorRun::Check ModemCheck::check()
{
    return {[this](DoctorRun::Done done) { start(std::move(done)); }, [this] { tick(); }};
}

void ModemCheck::start(DoctorRun::Done done)
{
    done_ = std::move(done);
    // Lines and half-read input of an earlier run must not show up in this one.
    identity_.clear();
    reader_.clear();
    // Set before the port opens, so that the first bytes already find a receiver.
    port_.setReceiveHandler([this](std::span<const uint8_t> bytes) { received(bytes); });
    if (auto error = port_.open(device_, kModemBaud)) {
        // The stage is still Idle here, so neither tick() nor the destructor treats the port as
        // open.
        port_.setReceiveHandler({});
        done_({modemFailed("the port cannot be opened: " + *error, "check the port and try again")});
        return;
    }
    send(Stage::Attention, kAttention);
}

void ModemCheck::tick()
{
    if (stage_ != Stage::Idle && sender_.tick() == ModemCommandSender::Event::TimedOut)
        timedOut();
}

void ModemCheck::send(Stage stage, std::string_view command)
{
    stage_ = stage;
    // Set before the command goes out, so that the echo is recognised however soon it arrives.
    sentText_ = echoOf(command);
    sender_.send(parseModemCommand(command), kAnswerTicks);
}

void ModemCheck::received(std::span<const uint8_t> bytes)
{
    for (uint8_t byte : bytes) {
        // A line may have finished the check inside this loop; the bytes left over no longer
        // belong to it.
        if (stage_ == Stage::Idle)
            return;
        if (auto line = reader_.take(byte))
            answered(*line);
    }
}

void ModemCheck::answered(const std::string& line)
{
    if (line == sentText_)
        return; // the modem's echo of the command
    const ModemResponse response = matchModemResponse(line, info_);
    if (response == ModemResponse::None) {
        // Lines that are no known response are the modem's identity after ATI; in the other stages
        // they are ignored and the wait goes on.
        if (stage_ == Stage::Identify)
            identity_.push_back(line);
        return;
    }
    if (response != ModemResponse::Ok) {
        const std::string answer{responseText(response, info_)};
        if (stage_ == Stage::Configure)
            finish(modemFailed("the modem refused the configuration string " + info_.configCmd + " (" + answer + ")",
                               "correct the configuration string in the Modem settings"));
        else
            finish(modemFailed("the modem answered " + sentText_ + " with " + answer,
                               "reset the modem (switch it off and on) and try again"));
        return;
    }
    sender_.answered();
    switch (stage_) {
    case Stage::Attention: send(Stage::Identify, kIdentify); break;
    case Stage::Identify:
        // With no configuration string there is nothing to send: the stage moves on and the
        // modem's own OK text is passed in as the answer, so the success report below is built in
        // one place.
        if (info_.configCmd.empty()) {
            stage_ = Stage::Configure;
            answered(info_.okMsg);
            break;
        }
        send(Stage::Configure, info_.configCmd);
        break;
    case Stage::Configure: {
        std::string detail = "answers AT";
        if (!identity_.empty()) {
            detail += "; ATI: ";
            // Two identity lines "A" and "B" give "; ATI: A / B".
            for (size_t i = 0; i < identity_.size(); ++i)
                detail += (i == 0 ? "" : " / ") + identity_[i];
        }
        detail += "; configuration taken; " + std::to_string(kModemBaud) + " 8N1";
        finish({"modem", true, detail, {}});
        break;
    }
    case Stage::Idle: break;
    }
}

// tick() calls this only outside Idle, so the last branch is the Configure stage.
void ModemCheck::timedOut()
{
    if (stage_ == Stage::Attention)
        finish(modemFailed("no answer to AT at " + std::to_string(kModemBaud) + " baud",
                           "check that the modem is switched on and connected to this port, or run without --modem"));
    else if (stage_ == Stage::Identify)
        finish(modemFailed("no answer to ATI", "reset the modem (switch it off and on) and try again"));
    else
        finish(modemFailed("no answer to the configuration string " + info_.configCmd,
                           "correct the configuration string in the Modem settings"));
}

void ModemCheck::finish(DoctorStep step)
{
    // Idle comes first, so that bytes or ticks arriving during the close are ignored. The callback
    // comes last: whoever receives the result finds the port already closed and the handler gone.
    stage_ = Stage::Idle;
    sender_.clear();
    port_.close();
    port_.setReceiveHandler({});
    done_({std::move(step)});
}

} // namespace kvt
