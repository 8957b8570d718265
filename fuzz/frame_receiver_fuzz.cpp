// Feeds arbitrary line bytes to the frame receiver, in deliveries of varying size and with the
// carrier dropping now and then, and checks what it may never do: collect more than a frame,
// lose or invent bytes, or hand over a frame that does not rebuild to the bytes it came from.

#include "link/FrameLayout.h"
#include "link/FrameReceiver.h"
#include "link/FrameWriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Segments of [kind][length][payload]: an odd kind becomes a panel frame whose command is the
// payload's first byte and whose data is the rest, an even kind stays raw bytes.
std::vector<uint8_t> fromRecipe(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> line;
    size_t at = 0;
    while (at + 2 <= size) {
        const bool asFrame = (data[at] & 1) != 0;
        const size_t wanted = data[at + 1];
        at += 2;
        const size_t n = size - at < wanted ? size - at : wanted;
        const uint8_t* payload = data + at;
        at += n;
        if (asFrame && n > 0) {
            kvt::Frame f;
            f.command = payload[0];
            const size_t dataBytes = n - 1 < kvt::frame::kMaxData ? n - 1 : kvt::frame::kMaxData;
            f.data.assign(payload + 1, payload + 1 + dataBytes);
            f.count = static_cast<uint8_t>(dataBytes);
            const auto bytes = kvt::buildFrame(f, kvt::frame::Direction::FromPanel);
            line.insert(line.end(), bytes.begin(), bytes.end());
        } else {
            line.insert(line.end(), payload, payload + n);
        }
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kvt;
    if (size == 0)
        return 0;

    // The first byte shapes the run: the low bits the delivery size, 0x40 whether the rest is a
    // recipe of good frames and garbage (a fuzzer rarely hits a good FCS by chance), 0x80 a
    // carrier that drops every third delivery.
    const uint8_t shape = data[0];
    const size_t chunk = (shape & 0x3F) + 1;
    const bool dropCarrier = (shape & 0x80) != 0;
    const std::vector<uint8_t> line =
        (shape & 0x40) ? fromRecipe(data + 1, size - 1) : std::vector<uint8_t>(data + 1, data + size);
    const uint8_t* bytes = line.data();
    const size_t length = line.size();

    std::vector<Frame> frames;
    std::vector<std::vector<uint8_t>> goodUnits;
    size_t observed = 0;
    FrameReceiver receiver([&](const Frame& f) { frames.push_back(f); });
    receiver.setUnitObserver([&](std::span<const uint8_t> unit, FrameReceiver::Unit kind) {
        observed += unit.size();
        if (kind == FrameReceiver::Unit::GoodFrame)
            goodUnits.emplace_back(unit.begin(), unit.end());
    });

    size_t deliveries = 0;
    for (size_t at = 0; at < length; at += chunk, ++deliveries) {
        const size_t n = length - at < chunk ? length - at : chunk;
        const bool carrier = !(dropCarrier && deliveries % 3 == 2);
        receiver.feed(std::span<const uint8_t>(bytes + at, n), carrier);
        check(receiver.collected() < frame::kMaxFrameSize);
    }
    check(observed + receiver.collected() == length);

    check(frames.size() == goodUnits.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        check(frames[i].data.size() <= frame::kMaxData);
        check(buildFrame(frames[i], frame::Direction::FromPanel) == goodUnits[i]);
    }
    return 0;
}
