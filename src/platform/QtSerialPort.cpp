#include "platform/QtSerialPort.h"

#include "platform/PortDirectory.h"

#include <QByteArray>

namespace kvt {

QtSerialPort::QtSerialPort()
{
    QObject::connect(&port_, &QSerialPort::readyRead, [this] { readAvailable(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) { onError(e); });
}

QtSerialPort::~QtSerialPort()
{
    QObject::disconnect(&port_, nullptr, nullptr, nullptr);
    close();
}

std::optional<std::string> QtSerialPort::open(const std::string& portName, int32_t baud)
{
    close();
    port_.setPortName(serialDeviceFor(portName));
    port_.setBaudRate(baud);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        const std::string reason = port_.errorString().toStdString();
        port_.clearError();
        return reason.empty() ? std::string("the port could not be opened") : reason;
    }
    return std::nullopt;
}

void QtSerialPort::close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

// A device that cannot report or set its modem lines (a pseudo-terminal) sets an error that
// does not stand for the port's state.
void QtSerialPort::setDataTerminalReady(bool on)
{
    if (!port_.isOpen())
        return;
    port_.setDataTerminalReady(on);
    port_.clearError();
}

bool QtSerialPort::isOpen() const { return port_.isOpen(); }

void QtSerialPort::write(std::span<const uint8_t> bytes)
{
    if (!port_.isOpen() || bytes.empty())
        return;
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    port_.flush();
}

// A device that cannot report its modem lines (a pseudo-terminal, some adapters) answers with no
// signal and an error ("Inappropriate ioctl for device"): it counts as carrier present, and the
// error is cleared so that it does not stand for the port's state.
bool QtSerialPort::carrierDetect()
{
    if (!port_.isOpen())
        return false;
    port_.clearError();
    const QSerialPort::PinoutSignals lines = port_.pinoutSignals();
    if (port_.error() != QSerialPort::NoError) {
        port_.clearError();
        return true;
    }
    return lines.testFlag(QSerialPort::DataCarrierDetectSignal);
}

// On Linux a read error on a terminal device means it has hung up or gone: the read notifier would
// report it again at every turn of the event loop.
void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!gone || !port_.isOpen())
        return;
    port_.close();
    port_.clearError();
    // The owner may close, reopen or destroy the port when told: not from inside its own signal.
    QMetaObject::invokeMethod(
        &port_,
        [this] {
            if (lostHandler_ && !port_.isOpen()) // not when it has been opened again meanwhile
                lostHandler_();
        },
        Qt::QueuedConnection);
}

void QtSerialPort::readAvailable()
{
    const QByteArray bytes = port_.readAll();
    if (!bytes.isEmpty() && handler_)
        handler_(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
}

} // namespace kvt
