#pragma once
// A serial port that only remembers what was opened, for the link under the Source dialog.

#include "link/SerialPort.h"

namespace kvt::test {

class FakePort : public SerialPort {
public:
    std::optional<std::string> open(const std::string& portName, int32_t baud) override
    {
        openedName = portName;
        openedBaud = baud;
        open_ = true;
        ++opens;
        return std::nullopt;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void write(std::span<const uint8_t>) override {}
    bool carrierDetect() override { return true; }
    void setReceiveHandler(ReceiveHandler) override {}

    std::string openedName;
    int32_t openedBaud = 0;
    int opens = 0;

private:
    bool open_ = false;
};

} // namespace kvt::test
