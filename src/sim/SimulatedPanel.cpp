/*
 * Answers the program's requests as a panel would, from an image, an event buffer, a clock and
 * simulated activity held in memory. Incoming bytes go to the frame receiver, which calls
 * onFrame() for a frame; answer() picks the reply and send() builds, possibly alters, reports and
 * sends it. Each request is answered before the next is looked at, so a read sees all earlier
 * writes. The constructor settles where image and events lie, and the address tests below rely on
 * that.
 */
#include "sim/SimulatedPanel.h"

#include "link/FrameLayout.h"
#include "link/FrameWriter.h"
#include "protocol/CheckValues.h"
#include "protocol/CommandLetter.h"
#include "protocol/PanelIdentity.h"
#include "protocol/RequestFrames.h"
#include "protocol/SecretBytes.h"
#include "protocol/SecurityCode.h"
#include "sim/FactoryImage.h"
#include "sim/SampleEvents.h"
#include "util/Crc16.h"

#include <algorithm>
#include <stdexcept>

namespace kvt {

using namespace command;

namespace {

// One past the highest 16-bit address, so a block may end exactly here.
constexpr uint32_t kAddressSpace = 0x10000;

// A reply repeats the request's command and address. The count is one byte, so `data` must not
// exceed 255 bytes.
Frame replyTo(const Frame& request, std::span<const uint8_t> data = {})
{
    Frame reply;
    reply.command = request.command;
    reply.address = request.address;
    reply.count = static_cast<uint8_t>(data.size());
    reply.data.assign(data.begin(), data.end());
    return reply;
}

} // namespace

SimulatedPanel::SimulatedPanel(const SimulatedPanelConfig& config, const ImageBytes& memory, const EventBuffer& events)
    : config_(config), memory_(memory), events_(events), clock_(config.clock),
      receiver_([this](const Frame& f) { onFrame(f); }, frame::Direction::ToPanel)
{
    if (config_.securityCode > kSecurityCodeMax)
        throw std::invalid_argument("a security code has at most 8 digits");
    // Summed in 32 bits so that a block near the top cannot wrap round and pass the test. A
    // 1797-byte image at 0xF8FB ends at 0x10000 and fits; at 0xF8FC it is refused.
    const uint32_t imageEnd = uint32_t{config_.imageAddress} + image::kLength;
    const uint32_t eventsEnd = uint32_t{config_.eventAddress} + eventbuf::kBufferSize;
    if (imageEnd > kAddressSpace || eventsEnd > kAddressSpace)
        throw std::invalid_argument("the image and the event buffer must lie within the 16-bit address space");
    // Both ends are exclusive, so the two blocks may touch. An overlap would make readByte() show
    // the image and hide the events beneath it.
    if (config_.imageAddress < eventsEnd && config_.eventAddress < imageEnd)
        throw std::invalid_argument("the image and the event buffer must not overlap");
    // Frames with a bad check are reported although they get no answer here; the receiver's other
    // units are left out of the trace.
    receiver_.setUnitObserver([this](std::span<const uint8_t> bytes, FrameReceiver::Unit unit) {
        if (unit == FrameReceiver::Unit::GoodFrame || unit == FrameReceiver::Unit::BadFcs)
            observe(TraceDirection::Received, bytes);
    });
}

SimulatedPanel::SimulatedPanel(const SimulatedPanelConfig& config)
    : SimulatedPanel(config, factoryDefaultImage(), sampleEventBuffer(config.clock))
{
}

// Worked out from memory at every call, so the values follow each write without any bookkeeping.
BlockChecks SimulatedPanel::checks() const
{
    BlockChecks checks{};
    for (size_t b = 0; b < image::kBlocks.size(); ++b)
        checks[b] = Crc16Block(std::span(memory_).subspan(image::kBlocks[b].offset, image::kBlocks[b].length));
    return checks;
}

void SimulatedPanel::receive(std::span<const uint8_t> bytes) { receiver_.feed(bytes, true); }

void SimulatedPanel::tick()
{
    clock_.tick();
    activity_.tick();
}

// Only a half-received frame is forgotten; memory, events, clock and security code outlast the
// connection.
void SimulatedPanel::lineDropped() { receiver_.reset(); }

// The greeting is the answer to an idle poll that nobody sent, so the tamper hook gets an empty
// frame as its request.
void SimulatedPanel::sendGreeting() { send(Frame{}, replyTo(plainRequest(kIdlePoll))); }

void SimulatedPanel::onFrame(const Frame& request)
{
    if (auto reply = answer(request))
        send(request, *reply);
}

// No value means silence: onFrame() then sends nothing, and the program has to time out.
std::optional<Frame> SimulatedPanel::answer(const Frame& request)
{
    switch (static_cast<char>(request.command)) {
    case kIdentify: return identifyReply();
    case kReadMemory: return readReply(request);
    case kWriteMemory: return writeReply(request);
    case kSetSecurityCode: {
        // The new code takes effect before the reply goes out, so the next identify reply already
        // carries it.
        config_.securityCode = parseSecurityCode(request.data);
        std::vector<uint8_t> data(kCheckValuesSize);
        writeCheckValues(data, 0, checks());
        return replyTo(request, data);
    }
    case kSetClock: clock_.set(request.data); return replyTo(request);
    case kReadClock: return replyTo(request, clock_.record());
    case kLiveState: return replyTo(request, activity_.liveState());
    case kAction: activity_.apply(request.data); return replyTo(request);
    case kKeyHistory: return replyTo(request, activity_.keyHistory());
    case kKeypadStatus:
        // A request without a keypad number counts as keypad 0, which is answered as not alive.
        return replyTo(request, activity_.keypadStatus(request.data.empty() ? uint8_t{0} : request.data[0]));
    // Zeroes the whole buffer, including the ring position.
    case kClearEvents: events_.fill(0); return replyTo(request);
    case kEndConnection:
    case kIdlePoll: return replyTo(request);
    default: return std::nullopt; // not a command this panel knows
    }
}

Frame SimulatedPanel::identifyReply() const
{
    PanelIdentity id;
    id.version = config_.version;
    id.type = config_.panelType;
    id.imageAddress = config_.imageAddress;
    // The configured length is only announced. Reads and writes go by the real image length, so
    // the two can differ.
    id.imageLength = config_.reportedImageLength;
    id.eventAddress = config_.eventAddress;
    id.modemStandard = config_.modemStandard;
    id.checks = checks();
    id.securityCode = config_.securityCode;
    return replyTo(plainRequest(kIdentify), encodePanelIdentity(id));
}

Frame SimulatedPanel::readReply(const Frame& request) const
{
    // A request may ask for more than a frame holds; the reply is then shorter, and its count says
    // how much came.
    const size_t count = std::min<size_t>(request.count, frame::kMaxData);
    std::vector<uint8_t> data(count);
    for (size_t i = 0; i < count; ++i)
        data[i] = readByte(uint32_t{request.address} + static_cast<uint32_t>(i));
    return replyTo(request, data);
}

Frame SimulatedPanel::writeReply(const Frame& request)
{
    // The smaller of the announced count and the data present, so a short frame is never read past
    // its end.
    const size_t count = std::min<size_t>(request.count, request.data.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t address = uint32_t{request.address} + static_cast<uint32_t>(i);
        // Bytes outside the image are dropped, which makes the event buffer read-only, but they
        // still count in the reply.
        if (inImage(address))
            memory_[address - config_.imageAddress] = request.data[i];
    }
    Frame reply = replyTo(request);
    // Set by hand because a reply without data would otherwise report 0.
    reply.count = static_cast<uint8_t>(count);
    return reply;
}

uint8_t SimulatedPanel::readByte(uint32_t address) const
{
    if (inImage(address))
        return memory_[address - config_.imageAddress];
    if (inEvents(address))
        return events_[address - config_.eventAddress];
    // Addresses that belong to neither block read as 0xFF.
    return 0xFF;
}

bool SimulatedPanel::inImage(uint32_t address) const
{
    // The end is exclusive: a 1797-byte image at 0x1000 covers 0x1000 to 0x1704.
    return address >= config_.imageAddress && address < config_.imageAddress + image::kLength;
}

bool SimulatedPanel::inEvents(uint32_t address) const
{
    return address >= config_.eventAddress && address < config_.eventAddress + eventbuf::kBufferSize;
}

void SimulatedPanel::send(const Frame& request, const Frame& reply)
{
    std::vector<uint8_t> bytes = buildFrame(reply, frame::Direction::FromPanel);
    // The hook may change the finished bytes, check value included, or empty them to suppress the
    // reply.
    if (tamper_)
        tamper_(request, bytes);
    if (bytes.empty())
        return;
    // Observed after the hook, so the trace shows what really goes out, even when no sender is
    // set.
    observe(TraceDirection::Sent, bytes);
    if (sender_)
        sender_(bytes);
}

void SimulatedPanel::observe(TraceDirection direction, std::span<const uint8_t> bytes)
{
    // Without a command byte the secret parts cannot be found, so shorter units are not reported.
    if (!frameObserver_ || bytes.size() <= frame::kCommandOffset)
        return;
    const auto from = direction == TraceDirection::Sent ? frame::Direction::FromPanel : frame::Direction::ToPanel;
    // Which bytes are secret depends on direction as well as command. The observer gets the bytes
    // unmasked along with these ranges, and hiding them is its job.
    const std::vector<ByteRange> secret = secretBytes(from, bytes[frame::kCommandOffset], bytes.size());
    frameObserver_(direction, bytes, secret);
}

} // namespace kvt
