#pragma once
#include "link/SerialPort.h"

#include <QSerialPort>

namespace kvt {

// The link's serial port on QSerialPort. Received bytes are delivered from the event loop. A
// device that goes away (QSerialPort's resource error, or a read error such as end-of-file on a
// pseudo-terminal whose other end closed) closes the port at once, so that its read notifier
// does not fire for ever, and the lost handler is told from the event loop.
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
    void setLostHandler(LostHandler handler) override { lostHandler_ = std::move(handler); }
    void setDataTerminalReady(bool on) override;

private:
    void readAvailable();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    ReceiveHandler handler_;
    LostHandler lostHandler_;
};

} // namespace kvt
