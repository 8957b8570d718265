#pragma once
#include "link/Frame.h"
#include "link/FrameLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kvt {

// Finds frames in the received byte stream, one byte at a time, and hands each frame whose FCS
// is good to a handler. Bad frames, stray bytes and bytes received without carrier are dropped
// silently; what was dropped can be watched through the unit observer (the line trace uses it,
// because only once a frame has ended is it known which of its bytes are secret).
class FrameReceiver {
public:
    using FrameHandler = std::function<void(const Frame&)>;

    // How the bytes of one reported unit were taken.
    enum class Unit {
        GoodFrame, // a complete frame with a good FCS (also handed to the frame handler)
        BadFcs,    // a complete frame whose FCS test failed
        Discarded, // bytes skipped while looking for a frame: stray bytes, a false start, a bad length
        NoCarrier, // bytes that arrived while the carrier was absent
    };
    using UnitObserver = std::function<void(std::span<const uint8_t> bytes, Unit unit)>;

    // The program's receiver accepts frames from the panel; a simulated panel accepts the other way.
    explicit FrameReceiver(FrameHandler onFrame, frame::Direction accepted = frame::Direction::FromPanel);

    void setUnitObserver(UnitObserver observer) { observer_ = std::move(observer); }

    // Takes the bytes of one delivery in order. The carrier state is the port's carrier-detect line
    // at the time of the delivery; without carrier every byte is dropped without being counted.
    // Several frames in one delivery are handed over one after the other.
    void feed(std::span<const uint8_t> bytes, bool carrier);

    // Forgets a partly collected frame (for example when the link is closed).
    void reset();

    // Bytes of the frame being collected.
    size_t collected() const { return count_; }

private:
    void take(uint8_t byte);
    void complete();
    void abandonCandidate(size_t keep);
    void skip(uint8_t byte);
    void flushSkipped();
    void report(std::span<const uint8_t> bytes, Unit unit);

    FrameHandler onFrame_;
    UnitObserver observer_;
    uint8_t accepted_;
    std::array<uint8_t, frame::kMaxFrameSize> buffer_{};
    size_t count_ = 0;
    std::vector<uint8_t> skipped_;
};

} // namespace kvt
