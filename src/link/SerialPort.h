#pragma once
// The serial port as the link uses it. The platform supplies the real one; tests supply fakes.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace kvt {

class SerialPort {
public:
    using ReceiveHandler = std::function<void(std::span<const uint8_t> bytes)>;
    using LostHandler = std::function<void()>;

    virtual ~SerialPort() = default;

    // Opens the port ("COM3", or a device path) at the baud with 8 data bits, no parity and
    // 1 stop bit. Returns the reason when it cannot be opened.
    virtual std::optional<std::string> open(const std::string& portName, int32_t baud) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // One block, written as a whole.
    virtual void write(std::span<const uint8_t> bytes) = 0;

    // The carrier-detect line; a port that cannot report its modem lines counts as carrier present.
    virtual bool carrierDetect() = 0;

    // Called with the bytes that have arrived, in order, on the thread that runs the link.
    virtual void setReceiveHandler(ReceiveHandler handler) = 0;

    // Called once when the device has gone away (unplugged, the line's other end closed), on the
    // thread that runs the link. The port has closed itself by then, so that nothing goes on
    // reading a device that is not there. A port that cannot tell never calls it.
    virtual void setLostHandler(LostHandler) {}

    // Raises or drops DTR while the port is open; a modem lets go of its call when DTR drops.
    // A port without the line ignores it.
    virtual void setDataTerminalReady(bool) {}

    // After the lost handler was called: what happened, in the port's own words, where it knows
    // more than that the device went away (a network link names the converter and the cause).
    virtual std::optional<std::string> lostReason() const { return std::nullopt; }
};

} // namespace kvt
