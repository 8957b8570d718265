#pragma once
// The program's serial port: a real device, or the simulated panel served in-process when the
// operator chose it as the source (`kvt16i --simulate-panel`). The link sees one port either way.

#include "link/SerialPort.h"

#include <memory>
#include <string>

namespace kvt {
class SimulatedLine;
class SimulatedPanel;
} // namespace kvt

namespace kvt::app {

class RoutedSerialPort : public SerialPort {
public:
    static constexpr const char* kSimulatedDevice = "simulated-panel";

    // `device` is the machine's port; `simulated`, when set, answers for kSimulatedDevice.
    RoutedSerialPort(SerialPort& device, SerialPort* simulated);

    std::optional<std::string> open(const std::string& portName, int32_t baud) override;
    void close() override;
    bool isOpen() const override { return active_ != nullptr && active_->isOpen(); }
    void write(std::span<const uint8_t> bytes) override;
    bool carrierDetect() override { return active_ == nullptr || active_->carrierDetect(); }
    void setReceiveHandler(ReceiveHandler handler) override;
    void setLostHandler(LostHandler handler) override;
    void setDataTerminalReady(bool on) override;

private:
    SerialPort& device_;
    SerialPort* simulated_;
    SerialPort* active_ = nullptr;
};

// A simulated type-6 panel on a line of its own, its time driven by the program's ticks.
class InProcessPanel {
public:
    // `baud` paces the line as a real one would; 0 delivers every byte at once (tests).
    explicit InProcessPanel(int32_t baud = 9600, uint32_t securityCode = 0);
    SimulatedPanel& panel() { return *panel_; }
    ~InProcessPanel();
    SerialPort& port();
    // One tick of 55 ms of the line and the panel.
    void tick();

private:
    std::unique_ptr<SimulatedPanel> panel_;
    std::unique_ptr<SimulatedLine> line_;
};

} // namespace kvt::app
