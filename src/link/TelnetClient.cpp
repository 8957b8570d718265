/*
 * Turns a raw telnet byte stream into line data and option answers, and builds the byte sequences
 * for the other direction. Incoming bytes pass one at a time through a state machine kept in the
 * object, so a command may be split between two reads at any byte. A complete option verb goes to
 * the negotiation, which may append an answer; a complete subnegotiation updates the last
 * confirmed values. Nothing is sent from here: the caller writes what it gets back.
 */
#include "link/TelnetClient.h"

namespace kvt {
namespace {

// Telnet commands (RFC 854) and the options used here (RFC 856, 858, 2217).
constexpr uint8_t kSe = 240;
constexpr uint8_t kSb = 250;
constexpr uint8_t kWill = 251;
constexpr uint8_t kWont = 252;
constexpr uint8_t kDo = 253;
constexpr uint8_t kDont = 254;
constexpr uint8_t kIac = 255;

constexpr uint8_t kBinary = 0;
constexpr uint8_t kSuppressGoAhead = 3;
constexpr uint8_t kComPort = 44;

// COM-port commands from the client; the converter answers with the same code + 100.
constexpr uint8_t kSetBaudRate = 1;
constexpr uint8_t kSetDataSize = 2;
constexpr uint8_t kSetParity = 3;
constexpr uint8_t kSetStopSize = 4;
constexpr uint8_t kSetControl = 5;
constexpr uint8_t kNotifyModemState = 7;
constexpr uint8_t kSetModemStateMask = 11;
constexpr uint8_t kServerOffset = 100;

// Index of the option in us_ and them_; it must agree with kBinarySlot, kSgaSlot and kComPortSlot.
// An option without a slot has no stored state and is refused.
std::optional<size_t> slotOf(uint8_t option)
{
    switch (option) {
    case kBinary: return 0;
    case kSuppressGoAhead: return 1;
    case kComPort: return 2;
    default: return std::nullopt;
    }
}

void appendEscaped(TelnetClient::Bytes& out, uint8_t byte)
{
    out.push_back(byte);
    if (byte == kIac)
        out.push_back(kIac);
}

// Only the value is escaped, because a single 255 inside it would read as the start of the end
// marker. Data size 8 gives 255 250 44 2 8 255 240.
TelnetClient::Bytes comPortCommand(uint8_t command, std::span<const uint8_t> value)
{
    TelnetClient::Bytes out{kIac, kSb, kComPort, command};
    for (uint8_t b : value)
        appendEscaped(out, b);
    out.push_back(kIac);
    out.push_back(kSe);
    return out;
}

TelnetClient::Bytes comPortCommand(uint8_t command, uint8_t value)
{
    const uint8_t one[] = {value};
    return comPortCommand(command, one);
}

} // namespace

TelnetClient::TelnetClient(bool comPortControl) : comPortControl_(comPortControl) {}

TelnetClient::Bytes TelnetClient::start()
{
    Bytes out;
    // Marking the request as pending lets onVerb tell the answer to it from a fresh proposal, so
    // that answer is not answered again.
    const auto ask = [&out](uint8_t verb, uint8_t option, OptionState& state) {
        state.requested = true;
        out.insert(out.end(), {kIac, verb, option});
    };
    ask(kWill, kBinary, us_[kBinarySlot]);
    ask(kDo, kBinary, them_[kBinarySlot]);
    ask(kWill, kSuppressGoAhead, us_[kSgaSlot]);
    ask(kDo, kSuppressGoAhead, them_[kSgaSlot]);
    if (comPortControl_)
        ask(kWill, kComPort, us_[kComPortSlot]);
    return out;
}

TelnetClient::Bytes TelnetClient::encodeData(std::span<const uint8_t> data)
{
    Bytes out;
    out.reserve(data.size());
    for (uint8_t b : data)
        appendEscaped(out, b);
    return out;
}

// 19200 is 0x4B00 and travels as 00 00 4B 00.
TelnetClient::Bytes TelnetClient::setBaudRate(uint32_t baud)
{
    // Network byte order.
    const uint8_t value[] = {static_cast<uint8_t>(baud >> 24), static_cast<uint8_t>(baud >> 16),
                             static_cast<uint8_t>(baud >> 8), static_cast<uint8_t>(baud)};
    return comPortCommand(kSetBaudRate, value);
}

TelnetClient::Bytes TelnetClient::setDataSize(uint8_t bits) { return comPortCommand(kSetDataSize, bits); }

TelnetClient::Bytes TelnetClient::setParity(ComParity parity)
{
    return comPortCommand(kSetParity, static_cast<uint8_t>(parity));
}

TelnetClient::Bytes TelnetClient::setStopSize(ComStopBits stop)
{
    return comPortCommand(kSetStopSize, static_cast<uint8_t>(stop));
}

TelnetClient::Bytes TelnetClient::setControl(ComControl control)
{
    return comPortCommand(kSetControl, static_cast<uint8_t>(control));
}

TelnetClient::Bytes TelnetClient::setModemStateMask(uint8_t mask) { return comPortCommand(kSetModemStateMask, mask); }

// COM-port control is agreed to on our side alone, and only when the constructor asked for it;
// theyMay leaves it out, so WILL 44 from the converter gets DONT 44.
bool TelnetClient::weAccept(uint8_t option) const
{
    return option == kBinary || option == kSuppressGoAhead || (option == kComPort && comPortControl_);
}

bool TelnetClient::theyMay(uint8_t option) const { return option == kBinary || option == kSuppressGoAhead; }

// A half-read command stays in state_, verb_ and sub_ until the next call. The bytes 65 255 255 66
// give the data 65 255 66; 255 253 0, with binary neither requested nor enabled, gives the answer
// 255 251 0.
TelnetClient::Received TelnetClient::receive(std::span<const uint8_t> bytes)
{
    Received r;
    for (uint8_t b : bytes) {
        switch (state_) {
        case State::Data:
            if (b == kIac)
                state_ = State::Iac;
            else
                r.data.push_back(b);
            break;
        case State::Iac:
            if (b == kIac) {
                r.data.push_back(kIac);
                state_ = State::Data;
            } else if (b == kSb) {
                state_ = State::SubOption;
            } else if (b >= kWill && b <= kDont) {
                verb_ = b;
                state_ = State::Verb;
            } else {
                state_ = State::Data; // NOP, go-ahead and the like carry nothing for the line
            }
            break;
        case State::Verb:
            onVerb(verb_, b, r.answer);
            state_ = State::Data;
            break;
        case State::SubOption:
            // The buffer and the overflow mark are reset here, so nothing of an earlier
            // subnegotiation, finished or broken off, mixes with the new one.
            subOption_ = b;
            sub_.clear();
            subOverflow_ = false;
            state_ = State::SubData;
            break;
        case State::SubData:
            if (b == kIac) {
                state_ = State::SubIac;
            } else if (sub_.size() < kMaxSubnegotiation) {
                sub_.push_back(b);
            } else {
                // Reading goes on to the end marker, so the surplus is swallowed instead of
                // turning up as line data.
                subOverflow_ = true;
            }
            break;
        case State::SubIac:
            if (b == kIac) {
                if (sub_.size() < kMaxSubnegotiation)
                    sub_.push_back(kIac);
                else
                    subOverflow_ = true;
                state_ = State::SubData;
            } else {
                // IAC SE ends it; any other command inside a subnegotiation ends it too.
                if (b == kSe && !subOverflow_)
                    onSubnegotiation();
                state_ = State::Data;
            }
            break;
        }
    }
    return r;
}

// Option negotiation without loops: an answer goes out only when the state changes, and an
// answer to our own request is taken without a reply.
void TelnetClient::onVerb(uint8_t verb, uint8_t option, Bytes& answer)
{
    // DO and DONT speak of our side and are answered with WILL or WONT; WILL and WONT speak of the
    // converter's side and are answered with DO or DONT.
    const auto slot = slotOf(option);
    const bool aboutUs = verb == kDo || verb == kDont;
    const bool positive = verb == kDo || verb == kWill;
    const uint8_t yes = aboutUs ? kWill : kDo;
    const uint8_t no = aboutUs ? kWont : kDont;
    const bool acceptable = aboutUs ? weAccept(option) : theyMay(option);

    if (!slot || !acceptable) {
        // Refused options are never enabled: a request gets a refusal, a refusal needs nothing.
        if (positive)
            answer.insert(answer.end(), {kIac, no, option});
        if (option == kComPort && aboutUs)
            comPortRefused_ = true;
        return;
    }
    OptionState& state = aboutUs ? us_[*slot] : them_[*slot];
    // This verb settles a pending request, so the old value is saved for the checks below before
    // it is cleared.
    const bool wasRequested = state.requested;
    state.requested = false;
    if (positive) {
        if (!state.enabled && !wasRequested)
            answer.insert(answer.end(), {kIac, yes, option});
        state.enabled = true;
        if (option == kComPort && aboutUs)
            comPortRefused_ = false;
    } else {
        // A refusal of our own request finds the option disabled and stays unanswered. Switching
        // off an enabled option is acknowledged once; a repeat finds it disabled already.
        if (state.enabled && !wasRequested)
            answer.insert(answer.end(), {kIac, no, option});
        state.enabled = false;
        if (option == kComPort && aboutUs)
            comPortRefused_ = true;
    }
}

void TelnetClient::onSubnegotiation()
{
    if (subOption_ != kComPort || sub_.empty())
        return;
    const uint8_t command = sub_[0];
    const std::span<const uint8_t> value = std::span(sub_).subspan(1);
    if (command < kServerOffset)
        return; // a request from the converter (its signature query): nothing the link needs
    const auto single = [&value]() -> std::optional<uint8_t> {
        return value.size() == 1 ? std::optional<uint8_t>(value[0]) : std::nullopt;
    };
    // 101 becomes 1, the baud rate, and 107 becomes 7, the modem state. A value of the wrong
    // length is ignored, and the earlier confirmed value stays.
    switch (command - kServerOffset) {
    case kSetBaudRate:
        // Highest byte first: 00 00 25 80 is 9600. Each byte is widened to 32 unsigned bits before
        // the shift, which would otherwise work on a signed int.
        if (value.size() == 4)
            confirmedBaud_ = (uint32_t{value[0]} << 24) | (uint32_t{value[1]} << 16) | (uint32_t{value[2]} << 8) |
                             uint32_t{value[3]};
        break;
    case kSetDataSize:
        if (auto v = single())
            confirmedDataSize_ = v;
        break;
    case kSetParity:
        if (auto v = single())
            confirmedParity_ = v;
        break;
    case kSetStopSize:
        if (auto v = single())
            confirmedStopSize_ = v;
        break;
    case kSetControl:
        if (auto v = single())
            confirmedControl_ = v;
        break;
    case kNotifyModemState:
        if (auto v = single())
            modemState_ = v;
        break;
    default: break;
    }
}

} // namespace kvt
