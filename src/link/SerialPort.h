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
};

} // namespace kvt
