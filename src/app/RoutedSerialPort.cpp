/*
 * Passes the link's calls on to one of two ports, chosen at each open by the port name. Before the
 * first open and after a close no port is chosen, and writes and the terminal-ready signal are
 * dropped. The in-process panel supplies the simulated port and moves only when it is ticked.
 */
#include "app/RoutedSerialPort.h"

#include "platform/SystemLocalClock.h"
#include "sim/SimulatedLine.h"
#include "sim/SimulatedPanel.h"

namespace kvt::app {
RoutedSerialPort::RoutedSerialPort(SerialPort& device, SerialPort* simulated) : device_(device), simulated_(simulated)
{
}

std::optional<std::string> RoutedSerialPort::open(const std::string& portName, int32_t baud)
{
    // Closed before the choice changes, or the old port would stay open with nothing pointing to
    // it.
    close();
    active_ = (simulated_ != nullptr && portName == kSimulatedDevice) ? simulated_ : &device_;
    return active_->open(portName, baud);
}

void RoutedSerialPort::close()
{
    if (active_ != nullptr)
        active_->close();
    active_ = nullptr;
}

void RoutedSerialPort::write(std::span<const uint8_t> bytes)
{
    if (active_ != nullptr)
        active_->write(bytes);
}

void RoutedSerialPort::setReceiveHandler(ReceiveHandler handler)
{
    // Both ports get the handler now, so it already holds whichever one a later open chooses.
    device_.setReceiveHandler(handler);
    if (simulated_ != nullptr)
        simulated_->setReceiveHandler(std::move(handler));
}

void RoutedSerialPort::setLostHandler(LostHandler handler)
{
    device_.setLostHandler(handler);
    if (simulated_ != nullptr)
        simulated_->setLostHandler(std::move(handler));
}

void RoutedSerialPort::setDataTerminalReady(bool on)
{
    if (active_ != nullptr)
        active_->setDataTerminalReady(on);
}

InProcessPanel::InProcessPanel(int32_t baud, uint32_t securityCode)
{
    SimulatedPanelConfig config;
    config.securityCode = securityCode;
    config.clock = SystemLocalClock().now();
    panel_ = std::make_unique<SimulatedPanel>(config);
    line_ = std::make_unique<SimulatedLine>(*panel_, baud);
}

// Defined here because unique_ptr needs the complete types to delete them.
InProcessPanel::~InProcessPanel() = default;

SerialPort& InProcessPanel::port() { return line_->programPort(); }

void InProcessPanel::tick() { line_->runTicks(1); }

} // namespace kvt::app
