/*
 * Runs a simulated panel, with or without a simulated modem in front of it, on a pseudo-terminal
 * that another program can open. Option values are checked first; then the panel, the modem, the
 * stop signal and the terminal are set up, and a SimLineLoop carries the bytes until it is stopped
 * or the modem closes the line. With --trace, observers on the panel and the modem write records
 * stamped with the loop's elapsed time.
 */
#include "cli/SimCommand.h"

#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/GroupUsage.h"
#include "cli/SimLineLoop.h"
#include "cli/SimPseudoTerminal.h"
#include "cli/SimStopSignal.h"
#include "link/PortSettings.h"
#include "link/TextLineTrace.h"
#include "link/Ticks.h"
#include "platform/SystemLocalClock.h"
#include "sim/FactoryImage.h"
#include "sim/SampleEvents.h"
#include "sim/SimulatedModem.h"
#include "sim/SimulatedPanel.h"
#include "util/FileIo.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <optional>

namespace kvt::cli {
namespace {

// How long into a call a dropping modem closes the line.
constexpr int32_t kDropAfterTicks = secondsToTicks(2);

// A fault is either deaf or drop, never both; with no fault the default configuration is used.
SimulatedModemConfig modemConfig(const std::optional<std::string>& fault)
{
    SimulatedModemConfig config;
    if (!fault)
        return config;
    if (*fault == "deaf")
        config.deaf = true;
    else if (*fault == "drop")
        config.closeLineAfterTicks = kDropAfterTicks;
    else
        throw UsageError("--modem-fault is deaf or drop, not " + *fault, kSimUsage);
    return config;
}

// The whole text must be digits. For an unsigned value from_chars takes no sign or leading space,
// so "-1" and " 5" fail, "12x" stops before the end, and a number too big for 32 bits comes back
// as an error.
uint32_t parseNumber(const std::string& text, const char* option, uint32_t max)
{
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > max)
        throw UsageError(std::string(option) + " needs a whole number from 0 to " + std::to_string(max) + ", not " +
                             text,
                         kSimUsage);
    return value;
}

// A file of exactly `size` bytes, copied into `into`.
template <size_t N>
void readExactly(const std::string& path, std::array<uint8_t, N>& into, const char* what)
{
    std::vector<uint8_t> bytes;
    try {
        // The limit is one byte above the wanted size, so that a file that is too long can be told
        // from one of exactly N bytes.
        bytes = readWholeFile(path, N + 1);
    } catch (const FileError& e) {
        throw CommandError(path + ": " + e.what());
    }
    // Checked before the copy, so `into` is either replaced completely or left as it was.
    if (bytes.size() != N)
        throw CommandError(path + ": " + what + " has " + std::to_string(N) + " bytes, not " +
                           std::to_string(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), into.begin());
}

} // namespace

int runSimCommand(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {kSimUsage,
                           0,
                           0,
                           {"--modem"},
                           {"--link", "--code", "--version", "--image", "--events", "--trace", "--modem-fault"}});
    const std::string link = args.required("--link");

    SimulatedPanelConfig config;
    // The panel's clock starts at the computer's local time, and the sample events below are made
    // from the same reading, so the two agree.
    config.clock = SystemLocalClock().now();
    if (const auto code = args.option("--code"))
        config.securityCode = parseNumber(*code, "--code", kSecurityCodeMax);
    if (const auto version = args.option("--version"))
        config.version = static_cast<uint16_t>(parseNumber(*version, "--version", 0xFFFF));
    ImageBytes image = factoryDefaultImage();
    if (const auto path = args.option("--image"))
        readExactly(*path, image, "a memory image");
    EventBuffer events = sampleEventBuffer(config.clock);
    if (const auto path = args.option("--events"))
        readExactly(*path, events, "an event buffer");
    const bool modem = args.flag("--modem");
    const auto fault = args.option("--modem-fault");
    // Refused rather than ignored, since the fault would have no effect without a modem.
    if (fault && !modem)
        throw UsageError("--modem-fault needs --modem", kSimUsage);
    const SimulatedModemConfig hayesConfig = modemConfig(fault);

    std::ofstream traceFile;
    std::unique_ptr<TextLineTrace> trace;
    if (const auto path = args.option("--trace")) {
        traceFile.open(*path, std::ios::out | std::ios::trunc);
        if (!traceFile)
            throw CommandError(*path + ": cannot be written");
        traceFile << std::unitbuf; // every record reaches the file at once
        trace = std::make_unique<TextLineTrace>(traceFile);
    }

    SimulatedPanel panel(config, image, events);
    std::unique_ptr<SimulatedModem> hayes;
    if (modem)
        hayes = std::make_unique<SimulatedModem>(panel, hayesConfig);
    // With a modem the line ends there and the panel sits behind it; without one the panel is on
    // the line itself. The cast gives both branches the common base type that the conditional
    // needs.
    LineEndpoint& farEnd = hayes ? static_cast<LineEndpoint&>(*hayes) : panel;

    // Set up before the terminal makes its link, so that SIGINT or SIGTERM ends the loop normally
    // from then on and the terminal's destructor can remove the link.
    const SimStopSignal stop;
    SimPseudoTerminal terminal(link);
    SimLineLoop loop(terminal.masterFd(), farEnd, modem ? kModemBaud : kDirectBaud);
    if (trace) {
        // Refers to the loop, which is why the observers are attached only after it has been made.
        // They also refer to trace, declared earlier and so destroyed later than the loop.
        const auto at = [&loop] { return std::chrono::milliseconds{loop.elapsedMilliseconds()}; };
        // Frames arrive with the byte ranges that hold secrets, and writeMasked is given those
        // ranges along with the bytes.
        panel.setFrameObserver(
            [&trace, at](TraceDirection d, std::span<const uint8_t> bytes, std::span<const ByteRange> secret) {
                trace->writeMasked(d, bytes, secret, at());
            });
        if (hayes)
            hayes->setExchangeObserver(
                [&trace, at](TraceDirection d, std::span<const uint8_t> bytes) { trace->write(d, bytes, at()); });
    }

    // endl flushes, so a script waiting for this line sees it before the loop starts to block.
    context.out << "simulated panel on " << terminal.deviceName() << " as " << link << std::endl;
    loop.run(stop.fd());
    if (loop.farEndClosed())
        context.out << "the simulated modem closed the line" << std::endl;
    return kExitOk;
}

} // namespace kvt::cli
