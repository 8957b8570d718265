/*
 * Tests the two keypad replies, the texts they are shown with, and the polling that alternates
 * between them. An L reply is decoded into 16 key presses and turned into lines, oldest position
 * first as given by its start byte. A K reply is decoded into one keypad's status and turned into
 * labels. Both draw their words from the single KeypadTexts list, while KeypadMonitor decides
 * which command follows each reply.
 */
#include "monitor/KeyHistory.h"
#include "monitor/KeypadMonitor.h"
#include "monitor/KeypadStatus.h"
#include "monitor/KeypadTexts.h"

#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kvt;

namespace {

using Bytes = std::vector<uint8_t>;

// An `L` reply: start position, 16 key codes, 16 keypad numbers. Entry k holds key code k
// at keypad (k % 8) + 1, except entry 3, which is empty although its key code is 13.
Bytes historyReply(uint8_t start)
{
    // Entry 15 holds code 17, the Enter key, so its line reads "Enter" and not a number.
    Bytes reply = {start, 0, 1, 2, 13, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17,
                   1,     2, 3, 0, 5,  6, 7, 8, 1, 2, 3, 4,  5,  6,  7,  8};
    return reply;
}

// One digit and 13 blanks put the key name at column 14, counted from 0.
std::string line(int keypad, const char* key) { return std::to_string(keypad) + "             " + key; }

TEST(KeyHistory, LinesStartAtTheStartPositionAndWrap)
{
    const KeypadTexts texts;
    const auto lines = keyHistoryLines(decodeKeyHistory(historyReply(5)), texts);
    // The list runs through entries 5 to 15 and then 0 to 4. Entry 3 has keypad 0, which marks it
    // as empty, so its line at index (3 - 5 + 16) % 16 = 14 is blank despite its key code.
    const std::array<std::string, 16> expected = {
        line(6, "5"),       line(7, "6"),   line(8, "7"),     line(1, "8"),   line(2, "9"),
        line(3, "Control"), line(4, "Mem"), line(5, "Panic"), line(6, "Arm"), line(7, "Monitor/Stay"),
        line(8, "Enter"),   line(1, "0"),   line(2, "1"),     line(3, "2"),   "",
        line(5, "4"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(KeyHistory, KeyCodesBeyondTheNamesShowTheirNumber)
{
    Bytes reply = historyReply(0);
    // Byte 0 is the start position, so these are entries 0 to 2. 55 is the last code with a key
    // name; text 56 exists but is the status word "Keypad", so code 56 must show as a number.
    reply[1] = 55;
    reply[2] = 56;
    reply[3] = 255;
    const auto lines = keyHistoryLines(decodeKeyHistory(reply), KeypadTexts());
    EXPECT_EQ(lines[0], line(1, "Ctrl Rt"));
    EXPECT_EQ(lines[1], line(2, "56"));
    EXPECT_EQ(lines[2], line(3, "255"));
}

TEST(KeyHistory, AStartPositionAboveFifteenStillStaysInsideTheEntries)
{
    const auto lines = keyHistoryLines(decodeKeyHistory(historyReply(0xFF)), KeypadTexts());
    EXPECT_EQ(lines[0], line(8, "Enter")); // 255 % 16 = entry 15
    EXPECT_EQ(lines[1], line(1, "0"));
}

TEST(KeyHistory, TheHeadingsLastWordStandsOverTheKeyNames)
{
    const std::string aLine = line(3, "Enter");
    const size_t keyColumn = aLine.find("Enter");
    // The last word is moved to column 14 however many blanks the heading had: "Keypad" gets 8
    // blanks and "Tastatur" gets 6. A heading of one word or none is left alone.
    const struct {
        const char* heading;
        const char* shown;
    } cases[] = {
        {"Keypad                    Key", "Keypad        Key"},
        {"Tastatur Taste", "Tastatur      Taste"},
        // a first word too long for the column keeps one blank
        {"Bedienteilnummer Taste", "Bedienteilnummer Taste"},
        {"Keypad", "Keypad"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyHistoryHeading(c.heading), c.shown) << c.heading;
    // The search starts at 1 because "Keypad" itself begins with "Key".
    EXPECT_EQ(keyHistoryHeading("Keypad  Key").find("Key", 1), keyColumn);
}

TEST(KeypadTexts, KeyNamesAndStatusWordsAtFixedPositions)
{
    // Positions 0 to 55 are indexed by key code, and codes without a name hold their own number,
    // such as 24. The status words follow from 56 to 64, so inserting a text would shift
    // everything behind it.
    const std::pair<size_t, const char*> cases[] = {
        {0, "0"},         {9, "9"},       {10, "Control"},     {14, "Monitor/Stay"},
        {24, "24"},       {30, "30"},     {31, "Delay Panic"}, {32, "Combo 1"},
        {36, "Tamp Off"}, {37, "Ctrl 0"}, {46, "Ctrl 9"},      {47, "Ctrl Prg"},
        {55, "Ctrl Rt"},  {56, "Keypad"}, {57, "Flags:"},      {60, "Input Done"},
        {64, "Bits"},
    };
    const KeypadTexts texts;
    for (const auto& [index, text] : cases)
        EXPECT_EQ(texts.text(index), text) << index;
    EXPECT_THROW((void)texts.text(65), std::out_of_range);
}

// A `K` reply: keypad 3, flags, the input buffer 00 01 ... 0E FF, pointer 7, input bits
// 0x8001, value 1234 (0x04D2).
Bytes statusReply(uint8_t flags)
{
    // Decoding that reads a wrong offset would pick up 0xEE and fail the label checks.
    Bytes reply(42, 0xEE); // unused bytes hold junk on purpose
    reply[0] = 3;
    reply[3] = flags;
    for (uint8_t i = 0; i < 15; ++i)
        reply[4 + i] = i;
    reply[19] = 0xFF;
    reply[20] = 7;
    reply[38] = 0x01;
    reply[39] = 0x80;
    reply[40] = 0xD2;
    reply[41] = 0x04;
    return reply;
}

TEST(KeypadStatus, LabelsOfAWrittenOutReply)
{
    // 0x0D is 0x01 | 0x04 | 0x08, which gives all three flag names.
    const auto labels = keypadStatusLabels(decodeKeypadStatus(statusReply(0x0D)), KeypadTexts());
    EXPECT_EQ(labels.keypad, "Keypad 3");
    EXPECT_EQ(labels.flags, "Flags: Alive Walking Input Done");
    EXPECT_EQ(labels.buffer, "Buffer = 000102030405060708090A0B0C0D0EFF");
    EXPECT_EQ(labels.pointer, "Pointer = 7");
    EXPECT_EQ(labels.value, "Value = 1234");
    EXPECT_EQ(labels.bits, "Bits = 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
}

TEST(KeypadStatus, FlagNamesInBitOrderAndOnlyForTheirBits)
{
    // Bits 0x02 and 0xF0 have no name and add nothing to the label.
    const std::pair<uint8_t, const char*> cases[] = {
        {0x02, "Flags:"},
        {0x00, "Flags:"},
        {0x01, "Flags: Alive"},
        {0x04, "Flags: Walking"},
        {0x08, "Flags: Input Done"},
        {0x0C, "Flags: Walking Input Done"},
        {0xF2, "Flags:"},
    };
    // The cast makes a failure print the number; a uint8_t would be streamed as a character.
    for (const auto& [flags, text] : cases)
        EXPECT_EQ(keypadStatusLabels(decodeKeypadStatus(statusReply(flags)), KeypadTexts()).flags, text) << int(flags);
}

TEST(KeypadRecords, ShortRepliesAreRefused)
{
    // A history reply needs 33 bytes and a status reply 42; each of these is one short.
    EXPECT_THROW(decodeKeyHistory(Bytes(32, 1)), FormatError);
    EXPECT_THROW(decodeKeypadStatus(Bytes(41, 1)), FormatError);
    EXPECT_THROW(decodeKeyHistory(Bytes{}), FormatError);
    // The shortest whole replies decode, their last bytes included.
    Bytes history(33, 0);
    history[32] = 7;
    EXPECT_EQ(decodeKeyHistory(history).keypads[15], 7);
    Bytes status(42, 0);
    status[40] = 0x34;
    status[41] = 0x12;
    EXPECT_EQ(decodeKeypadStatus(status).value, 0x1234);
}

// A history reply leads to K only while a keypad is selected, but a status reply leads to L
// regardless. Deselecting therefore ends the alternation at the next history reply, and history
// requests then have to be started from elsewhere.
TEST(KeypadMonitor, PollsAlternateOnlyWhileAKeypadIsChosen)
{
    KeypadMonitor monitor;
    EXPECT_EQ(monitor.selected(), 0);
    EXPECT_EQ(monitor.commandAfterHistory(), std::nullopt);

    EXPECT_TRUE(monitor.select(4)); // request K at once
    EXPECT_EQ(monitor.statusRequestByte(), 4);
    EXPECT_EQ(monitor.commandAfterHistory(), 'K');
    EXPECT_EQ(monitor.commandAfterStatus(), 'L');
    EXPECT_TRUE(monitor.showsStatus());

    // Back to "No Monitor": the K reply still in flight asks for L and shows nothing;
    // the next L reply asks for nothing more.
    EXPECT_FALSE(monitor.select(0));
    EXPECT_EQ(monitor.commandAfterStatus(), 'L');
    EXPECT_FALSE(monitor.showsStatus());
    EXPECT_EQ(monitor.commandAfterHistory(), std::nullopt);
}

TEST(KeypadMonitor, OnlyNoMonitorAndKeypadsOneToEight)
{
    KeypadMonitor monitor;
    EXPECT_TRUE(monitor.select(8));
    EXPECT_THROW(monitor.select(9), std::out_of_range);
    // 256 would become 0, "No Monitor", if it were cut to one byte before the range check. A
    // refused selection leaves the earlier one in place.
    EXPECT_THROW(monitor.select(256), std::out_of_range);
    EXPECT_EQ(monitor.selected(), 8);
}

} // namespace
