/*
 * Builds request frames by filling in the command letter, the data and a count taken from the size
 * of that data. The memory requests then add an address, and a read also replaces the count,
 * because it asks for bytes without carrying any.
 */
#include "protocol/RequestFrames.h"

#include "link/FrameLayout.h"
#include "protocol/CommandLetter.h"
#include "protocol/SecurityCode.h"

#include <stdexcept>
#include <string>

namespace kvt {

namespace {

Frame withData(char letter, std::span<const uint8_t> data)
{
    Frame f;
    f.command = static_cast<uint8_t>(letter);
    f.count = static_cast<uint8_t>(data.size());
    f.data.assign(data.begin(), data.end());
    return f;
}

} // namespace

Frame plainRequest(char letter) { return withData(letter, {}); }

Frame readRequest(uint16_t address, uint8_t count)
{
    Frame f = plainRequest(command::kReadMemory);
    f.address = address;
    f.count = count;
    return f;
}

Frame writeRequest(uint16_t address, std::span<const uint8_t> bytes)
{
    // Must come before withData(), whose cast to one byte would quietly cut a larger size: 256
    // bytes would go out with a count of 0.
    if (bytes.size() > frame::kMaxWriteData)
        throw std::invalid_argument("a memory write carries at most " + std::to_string(frame::kMaxWriteData) +
                                    " bytes, not " + std::to_string(bytes.size()));
    Frame f = withData(command::kWriteMemory, bytes);
    f.address = address;
    return f;
}

Frame securityCodeRequest(uint32_t code) { return withData(command::kSetSecurityCode, securityCodeDigits(code)); }

Frame clockRequest(const ClockRecord& record) { return withData(command::kSetClock, record); }

Frame actionRequest(const ActionRecord& record) { return withData(command::kAction, record); }

Frame keypadStatusRequest(uint8_t keypad)
{
    // The one data byte is the keypad number as given, and makes the count 1.
    const uint8_t data[] = {keypad};
    return withData(command::kKeypadStatus, data);
}

} // namespace kvt
