#pragma once
// Something at the far end of a serial line: fed the bytes that arrive, it answers through its
// sender. Time passes only by its ticks, so it behaves the same on a virtual or a real clock.

#include <cstdint>
#include <functional>
#include <span>

namespace kvt {

class LineEndpoint {
public:
    using Sender = std::function<void(std::span<const uint8_t> bytes)>;
    using Closer = std::function<void()>;

    virtual ~LineEndpoint() = default;
    virtual void setSender(Sender sender) = 0;
    virtual void receive(std::span<const uint8_t> bytes) = 0;
    // One tick of 55 ms.
    virtual void tick() = 0;
    // The other side let go of the line (closed its port, dropped DTR): forget what was under way.
    virtual void lineDropped() = 0;
    // How this end closes the line itself, as a device that goes away would; most never do.
    virtual void setCloser(Closer) {}
};

} // namespace kvt
