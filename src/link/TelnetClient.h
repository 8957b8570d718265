#pragma once
// The client side of a telnet connection to an IP-to-serial converter, with COM-port control
// (the telnet option 44 of RFC 2217): bytes in, bytes out, no socket and no clock, so that every
// exchange runs in a unit test. Data bytes of 0xFF travel doubled both ways. The client asks for
// BINARY both ways and suppress-go-ahead, offers COM-port control when asked to, and refuses any
// other option the converter proposes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvt {

enum class ComParity : uint8_t { None = 1, Odd = 2, Even = 3, Mark = 4, Space = 5 };
enum class ComStopBits : uint8_t { One = 1, Two = 2, OneAndHalf = 3 };
enum class ComControl : uint8_t { NoFlowControl = 1, DtrOn = 8, DtrOff = 9, RtsOn = 11, RtsOff = 12 };

// The modem-state bit that carries carrier detect, and its change bit; the four line bits (carrier
// detect, ring indicator, DSR, CTS) together.
inline constexpr uint8_t kModemStateCarrier = 0x80;
inline constexpr uint8_t kModemStateCarrierChanged = 0x08;
inline constexpr uint8_t kModemStateLines = 0xF0;

class TelnetClient {
public:
    using Bytes = std::vector<uint8_t>;

    explicit TelnetClient(bool comPortControl);

    // What the client says as soon as the connection stands: its option requests.
    Bytes start();

    // Data for the line, each 0xFF doubled.
    static Bytes encodeData(std::span<const uint8_t> data);

    // COM-port commands. Each is a complete subnegotiation; the converter confirms with the
    // command code + 100.
    static Bytes setBaudRate(uint32_t baud);
    static Bytes setDataSize(uint8_t bits);
    static Bytes setParity(ComParity parity);
    static Bytes setStopSize(ComStopBits stop);
    static Bytes setControl(ComControl control);
    static Bytes setModemStateMask(uint8_t mask);

    struct Received {
        Bytes data;   // the line's bytes, unescaped
        Bytes answer; // what the client must send back (option answers)
    };
    Received receive(std::span<const uint8_t> bytes);

    // The converter agreed to COM-port control (DO 44), or refused it (DONT 44).
    bool comPortAccepted() const { return us_[kComPortSlot].enabled; }
    bool comPortRefused() const { return comPortRefused_; }
    // The speed the converter confirmed last.
    std::optional<uint32_t> confirmedBaud() const { return confirmedBaud_; }
    std::optional<uint8_t> confirmedDataSize() const { return confirmedDataSize_; }
    std::optional<uint8_t> confirmedParity() const { return confirmedParity_; }
    std::optional<uint8_t> confirmedStopSize() const { return confirmedStopSize_; }
    std::optional<uint8_t> confirmedControl() const { return confirmedControl_; }
    // The last modem state the converter reported.
    std::optional<uint8_t> modemState() const { return modemState_; }
    // Carrier detect from the modem state. A converter that has not reported one, or reports every
    // line low (what a converter says of a device that has no modem lines, a pseudo-terminal),
    // counts as carrier present, as a local port that cannot report its lines does.
    bool carrierDetect() const
    {
        return !modemState_ || (*modemState_ & kModemStateLines) == 0 || (*modemState_ & kModemStateCarrier) != 0;
    }

    // The longest subnegotiation kept; longer ones are dropped whole.
    static constexpr size_t kMaxSubnegotiation = 64;

private:
    // The options this client negotiates, each with its state on our side and the converter's.
    static constexpr size_t kBinarySlot = 0;
    static constexpr size_t kSgaSlot = 1;
    static constexpr size_t kComPortSlot = 2;
    static constexpr size_t kSlots = 3;
    struct OptionState {
        bool enabled = false;
        bool requested = false; // we asked and wait for the answer
    };

    enum class State { Data, Iac, Verb, SubOption, SubData, SubIac };

    void onVerb(uint8_t verb, uint8_t option, Bytes& answer);
    void onSubnegotiation();
    bool weAccept(uint8_t option) const;
    bool theyMay(uint8_t option) const;

    bool comPortControl_;
    OptionState us_[kSlots];
    OptionState them_[kSlots];
    bool comPortRefused_ = false;
    State state_ = State::Data;
    uint8_t verb_ = 0;
    uint8_t subOption_ = 0;
    Bytes sub_;
    bool subOverflow_ = false;

    std::optional<uint32_t> confirmedBaud_;
    std::optional<uint8_t> confirmedDataSize_;
    std::optional<uint8_t> confirmedParity_;
    std::optional<uint8_t> confirmedStopSize_;
    std::optional<uint8_t> confirmedControl_;
    std::optional<uint8_t> modemState_;
};

} // namespace kvt
