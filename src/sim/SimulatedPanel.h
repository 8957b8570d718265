#pragma once
// A simulated type-6 panel on the far end of the line. It is fed the program's bytes, finds its
// frames and answers every command of the protocol: identify with the check values of its own
// memory, memory reads and writes, the security code, the clock both ways, live state, actions,
// keypad activity, clearing its event ring, the idle poll and the end of the connection. Its
// memory map holds the 1797-byte image and the 1794-byte event buffer at their own addresses;
// reading elsewhere gives 0xFF and writing elsewhere changes nothing.

#include "events/EventBufferLayout.h"
#include "image/Panel06.h"
#include "link/Frame.h"
#include "link/FrameReceiver.h"
#include "link/LineTrace.h"
#include "monitor/ClockRecord.h"
#include "sim/LineEndpoint.h"
#include "sim/LiveActivity.h"
#include "sim/SimulatedClock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace kvt {

struct SimulatedPanelConfig {
    uint16_t version = 620;
    uint8_t panelType = 6;
    uint32_t securityCode = 0;
    uint8_t modemStandard = 1; // non-zero: V.21
    uint16_t imageAddress = 0x1000;
    uint16_t eventAddress = 0x0800;
    // The image length its identify reply reports (its memory always holds the whole image).
    uint16_t reportedImageLength = static_cast<uint16_t>(image::kLength);
    LocalDateTime clock;
};

class SimulatedPanel : public LineEndpoint {
public:
    using FrameObserver = std::function<void(TraceDirection direction, std::span<const uint8_t> frame,
                                             std::span<const ByteRange> secret)>;
    // Sees each reply before it goes out and may change it, or empty it so that nothing is sent.
    using ReplyTamper = std::function<void(const Frame& request, std::vector<uint8_t>& reply)>;

    // Refuses, with std::invalid_argument, a code of more than 8 digits and address ranges that
    // overlap or pass the end of the 16-bit address space.
    SimulatedPanel(const SimulatedPanelConfig& config, const ImageBytes& memory, const EventBuffer& events);
    // The factory-default image and a handful of sample events.
    explicit SimulatedPanel(const SimulatedPanelConfig& config);

    void setSender(Sender sender) override { sender_ = std::move(sender); }
    void receive(std::span<const uint8_t> bytes) override;
    void tick() override;
    void lineDropped() override;

    // A modem call is up: the panel speaks first, with a frame whose contents do not matter.
    void sendGreeting();

    void setFrameObserver(FrameObserver observer) { frameObserver_ = std::move(observer); }
    void setReplyTamper(ReplyTamper tamper) { tamper_ = std::move(tamper); }

    const ImageBytes& memory() const { return memory_; }
    BlockChecks checks() const;
    uint32_t securityCode() const { return config_.securityCode; }
    const EventBuffer& events() const { return events_; }
    LocalDateTime clock() const { return clock_.now(); }
    const LiveActivity& activity() const { return activity_; }

private:
    void onFrame(const Frame& request);
    std::optional<Frame> answer(const Frame& request);
    Frame identifyReply() const;
    Frame readReply(const Frame& request) const;
    Frame writeReply(const Frame& request);
    void send(const Frame& request, const Frame& reply);
    void observe(TraceDirection direction, std::span<const uint8_t> frame);

    uint8_t readByte(uint32_t address) const;
    bool inImage(uint32_t address) const;
    bool inEvents(uint32_t address) const;

    SimulatedPanelConfig config_;
    ImageBytes memory_;
    EventBuffer events_;
    SimulatedClock clock_;
    LiveActivity activity_;
    FrameReceiver receiver_;
    Sender sender_;
    FrameObserver frameObserver_;
    ReplyTamper tamper_;
};

} // namespace kvt
