/*
 * Lets link code run against a port without hardware. A test sets the failure, carrier and
 * loss-reason fields first, then calls deliver or lose, which run the installed handlers at once
 * on the caller's stack, and afterwards reads the recorded opens and writes. Writes and deliveries
 * are not checked against the open state, so they also pass on a closed port, and the handlers
 * stay installed after close.
 */
#pragma once
#include "link/SerialPort.h"

#include <optional>
#include <string>
#include <vector>

namespace kvt::testing {

// A serial port in memory: records what is opened and written, and delivers what a test puts
// on the line.
class FakeSerialPort : public SerialPort {
public:
    std::optional<std::string> open(const std::string& portName, int32_t baud) override
    {
        // A failed open returns before anything is recorded, so openedName, openedBaud and opens
        // keep their former values.
        if (failOpen)
            return *failOpen;
        openedName = portName;
        openedBaud = baud;
        open_ = true;
        dtr = true;
        ++opens;
        return std::nullopt;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void write(std::span<const uint8_t> bytes) override { written.emplace_back(bytes.begin(), bytes.end()); }
    bool carrierDetect() override { return carrier; }
    void setReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }
    void setLostHandler(LostHandler handler) override { lostHandler_ = std::move(handler); }
    void setDataTerminalReady(bool on) override { dtr = on; }
    std::optional<std::string> lostReason() const override { return reasonWhenLost; }

    // The device goes away: the port closes itself and says so.
    void lose()
    {
        // Cleared before the handler runs, so that the handler finds isOpen() false.
        open_ = false;
        if (lostHandler_)
            lostHandler_();
    }

    void deliver(const std::string& bytes)
    {
        // The span points into the caller's string, so a handler must copy what it wants to keep.
        if (handler_)
            handler_(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
    std::vector<std::string> writtenTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& w : written)
            texts.emplace_back(w.begin(), w.end());
        return texts;
    }

    std::optional<std::string> failOpen;
    std::optional<std::string> reasonWhenLost;
    bool carrier = true;
    bool dtr = false;
    std::string openedName;
    int32_t openedBaud = 0;
    int opens = 0;
    std::vector<std::vector<uint8_t>> written;

private:
    bool open_ = false;
    ReceiveHandler handler_;
    LostHandler lostHandler_;
};

} // namespace kvt::testing
