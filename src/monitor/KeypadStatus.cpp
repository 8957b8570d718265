/*
 * Decodes a keypad's status reply into plain fields, then writes those fields as label strings.
 * The words come from the KeypadTexts passed in, so a replaced text shows up in the labels, while
 * separators and number formats are fixed here.
 */
#include "monitor/KeypadStatus.h"

#include "monitor/Bits.h"
#include "monitor/KeypadRecordLayout.h"
#include "util/FormatError.h"
#include "util/LittleEndian.h"

#include <array>
#include <string>
#include <utility>

namespace kvt {

KeypadStatus decodeKeypadStatus(std::span<const uint8_t> reply)
{
    using namespace keypadstatus;
    // Later offsets all lie below kSize, so no read after this needs its own check.
    if (reply.size() < kSize)
        throw FormatError("the keypad status reply has " + std::to_string(reply.size()) + " bytes instead of " +
                          std::to_string(kSize));
    KeypadStatus status;
    status.keypad = reply[kKeypadOffset];
    const uint8_t flags = reply[kFlagsOffset];
    status.alive = testBit(flags, kAliveBit);
    status.walking = testBit(flags, kWalkingBit);
    status.inputDone = testBit(flags, kInputDoneBit);
    for (size_t i = 0; i < kBufferSize; ++i)
        status.buffer[i] = reply[kBufferOffset + i];
    status.pointer = reply[kPointerOffset];
    status.inputBits = readU16(reply, kInputBitsOffset);
    status.value = readU16(reply, kValueOffset);
    return status;
}

KeypadStatusLabels keypadStatusLabels(const KeypadStatus& status, const KeypadTexts& texts)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    KeypadStatusLabels labels;
    labels.keypad = texts.text(KeypadTexts::kKeypad) + " " + std::to_string(status.keypad);

    // The default text brings its own colon, so none is added; with no flag set the label is this
    // text alone.
    labels.flags = texts.text(KeypadTexts::kFlags);
    const std::array<std::pair<bool, size_t>, 3> flags = {{{status.alive, KeypadTexts::kAlive},
                                                           {status.walking, KeypadTexts::kWalking},
                                                           {status.inputDone, KeypadTexts::kInputDone}}};
    // The array's order is the order of the words in the label.
    for (const auto& [set, name] : flags)
        if (set)
            labels.flags += " " + texts.text(name);

    labels.buffer = texts.text(KeypadTexts::kBuffer) + " = ";
    for (uint8_t b : status.buffer) {
        // High half first: 0x3A appends "3A" and 0 appends "00", which keeps the digit count
        // constant.
        labels.buffer += kHex[b >> 4];
        labels.buffer += kHex[b & 0x0F];
    }
    labels.pointer = texts.text(KeypadTexts::kPointer) + " = " + std::to_string(status.pointer);
    labels.value = texts.text(KeypadTexts::kValue) + " = " + std::to_string(status.value);

    // No blank after the equals sign, because each bit below brings its own.
    labels.bits = texts.text(KeypadTexts::kBits) + " =";
    // Highest bit first, as in a written binary number: inputBits 5 ends in " 0 1 0 1".
    for (int n = 15; n >= 0; --n)
        labels.bits += testBit(status.inputBits, static_cast<unsigned>(n)) ? " 1" : " 0";
    return labels;
}

} // namespace kvt
