#pragma once
#include "link/SerialPort.h"

#include <QSerialPort>

namespace kvt {

// The link's serial port on QSerialPort. Received bytes are delivered from the event loop.
class QtSerialPort : public SerialPort {
public:
    QtSerialPort();
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    std::optional<std::string> open(const std::string& portName, int32_t baud) override;
    void close() override;
    bool isOpen() const override;
    void write(std::span<const uint8_t> bytes) override;
    bool carrierDetect() override;
    void setReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }

private:
    void readAvailable();

    QSerialPort port_;
    ReceiveHandler handler_;
};

} // namespace kvt
