#pragma once
// Whether a modem answers on the port: opened at 300 baud 8N1 as a modem link is, it must answer
// "AT" with OK, tell what it is to "ATI", and take the configuration string of the Modem settings.

#include "link/DoctorRun.h"
#include "link/ModemCommandSender.h"
#include "link/ModemInfo.h"
#include "link/ModemLineReader.h"
#include "link/PortSettings.h"
#include "link/SerialPort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

class ModemCheck {
public:
    static constexpr int32_t kAnswerTicks = 55; // about three seconds for each answer

    ModemCheck(SerialPort& port, std::string device, ModemInfo info);
    ~ModemCheck();
    ModemCheck(const ModemCheck&) = delete;
    ModemCheck& operator=(const ModemCheck&) = delete;

    void start(DoctorRun::Done done);
    void tick();
    DoctorRun::Check check();

private:
    enum class Stage { Idle, Attention, Identify, Configure };

    void send(Stage stage, std::string_view command);
    void received(std::span<const uint8_t> bytes);
    void answered(const std::string& line);
    void timedOut();
    void finish(DoctorStep step);
    std::string stageCommand() const;

    SerialPort& port_;
    std::string device_;
    ModemInfo info_;
    ModemCommandSender sender_;
    ModemLineReader reader_;
    Stage stage_ = Stage::Idle;
    std::string sentText_; // the command as typed, so that its echo is not taken for an answer
    std::vector<std::string> identity_;
    DoctorRun::Done done_;
};

} // namespace kvt
