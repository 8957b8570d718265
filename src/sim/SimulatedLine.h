#pragma once
// A serial line on a virtual clock between the program's port and a simulated far end (a panel,
// or a modem in front of one). Bytes take their time on the line at the baud rate (or none, at
// baud 0), ticks of 55 ms drive both ends, and nothing waits for real time: tests and the link
// benchmark's schedule run on it.

#include "link/SerialPort.h"
#include "sim/LineEndpoint.h"
#include "sim/LinePacing.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <span>

namespace kvt {

class SimulatedLine {
public:
    static constexpr int64_t kTickNanoseconds = 55'000'000;

    SimulatedLine(LineEndpoint& farEnd, int32_t baud = 0);
    SimulatedLine(const SimulatedLine&) = delete;
    SimulatedLine& operator=(const SimulatedLine&) = delete;

    // The program's side of the line.
    SerialPort& programPort() { return port_; }
    // Called at every tick, before the far end's tick.
    void setProgramTick(std::function<void()> tick) { programTick_ = std::move(tick); }
    void setCarrier(bool present) { port_.carrier = present; }
    // The device goes away under the program (a USB adapter pulled out, the far end closing the
    // line): the port closes itself and tells its lost handler; the far end is let go of, and
    // what was on its way is lost.
    void loseDevice();

    void runTicks(int64_t count);
    // Runs tick by tick until `done` holds (checked before the first tick too); false when
    // `maxTicks` have passed without.
    bool runUntil(const std::function<bool()>& done, int64_t maxTicks);

    int64_t ticks() const { return ticks_; }
    int64_t nanoseconds() const { return now_; }
    // DTR as the program last set it.
    bool dataTerminalReady() const { return port_.dtr; }

private:
    struct Pending {
        int64_t at;
        uint8_t byte;
    };

    class ProgramPort : public SerialPort {
    public:
        explicit ProgramPort(SimulatedLine& line) : line_(line) {}
        std::optional<std::string> open(const std::string& portName, int32_t baud) override;
        void close() override;
        bool isOpen() const override { return open_; }
        void write(std::span<const uint8_t> bytes) override;
        bool carrierDetect() override { return carrier; }
        void setReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }
        void setLostHandler(LostHandler handler) override { lostHandler_ = std::move(handler); }
        void setDataTerminalReady(bool on) override { dtr = on; }
        void lose();

        bool carrier = true;
        bool dtr = true;
        ReceiveHandler handler_;
        LostHandler lostHandler_;

    private:
        SimulatedLine& line_;
        bool open_ = false;
    };

    void queue(std::deque<Pending>& to, LinePacing& pacing, std::span<const uint8_t> bytes);
    void deliverUntil(int64_t until);

    LineEndpoint& farEnd_;
    ProgramPort port_;
    std::function<void()> programTick_;
    LinePacing toFarPacing_;
    LinePacing toProgramPacing_;
    std::deque<Pending> toFar_;
    std::deque<Pending> toProgram_;
    int64_t now_ = 0;
    int64_t ticks_ = 0;
};

} // namespace kvt
