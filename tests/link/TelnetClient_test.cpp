// The telnet / COM-port client against byte sequences written out here: the escaping of 0xFF,
// the option negotiation, the COM-port commands and the converter's answers.

#include "link/TelnetClient.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

using Bytes = std::vector<uint8_t>;

// Lets a test pass a braced list of bytes as one read, and returns both the line data and the
// reply to send.
TelnetClient::Received feed(TelnetClient& client, const Bytes& bytes) { return client.receive(bytes); }

TEST(TelnetClient, DataBytesOf0xFFAreDoubledBothWays)
{
    // A single 0xFF would start a telnet command, so each one is sent as a pair: three of them
    // turn five bytes into eight.
    EXPECT_EQ(TelnetClient::encodeData(Bytes{0x1B, 0xFF, 0x6A, 0xFF, 0xFF}),
              (Bytes{0x1B, 0xFF, 0xFF, 0x6A, 0xFF, 0xFF, 0xFF, 0xFF}));

    TelnetClient client(false);
    const auto r = feed(client, {0x1B, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0D});
    EXPECT_EQ(r.data, (Bytes{0x1B, 0xFF, 0x00, 0xFF, 0xFF, 0x0D}));
    EXPECT_TRUE(r.answer.empty());
}

TEST(TelnetClient, AnEscapeSplitAcrossReadsIsKept)
{
    TelnetClient client(false);
    // A 0xFF at the end of a read cannot be judged yet. It is held back until the next byte shows
    // whether it was data or the start of a command.
    EXPECT_EQ(feed(client, {0x41, 0xFF}).data, Bytes{0x41});
    EXPECT_EQ(feed(client, {0xFF, 0x42}).data, (Bytes{0xFF, 0x42}));
    // A command split the same way carries nothing for the line.
    EXPECT_EQ(feed(client, {0xFF}).data, Bytes{});
    EXPECT_EQ(feed(client, {0xF1, 0x43}).data, Bytes{0x43}); // NOP
}

TEST(TelnetClient, AsksForBinarySuppressGoAheadAndComPortControl)
{
    TelnetClient raw(false);
    // In telnet, 255 starts a command, 251 offers an option (WILL) and 253 asks for one (DO); 252
    // and 254 are the refusals. Binary (0) and suppress go-ahead (3) are each offered and asked
    // for, as they are agreed separately for each direction.
    EXPECT_EQ(raw.start(), (Bytes{255, 251, 0, 255, 253, 0, 255, 251, 3, 255, 253, 3}));
    TelnetClient com(true);
    // COM-port control (44) is only offered, since the client is the side that sends the commands.
    EXPECT_EQ(com.start(), (Bytes{255, 251, 0, 255, 253, 0, 255, 251, 3, 255, 253, 3, 255, 251, 44}));
    // Offering is not agreement: this stays false until the converter answers with DO.
    EXPECT_FALSE(com.comPortAccepted());
}

TEST(TelnetClient, AnswersOptionsWithoutLooping)
{
    // An answer is due only when a state changes or a request is refused. If agreement were
    // answered with agreement, two peers could go on replying to each other without end.
    const struct {
        const char* what;
        Bytes heard;
        Bytes answer;
    } cases[] = {
        // The converter agrees to what was asked: nothing to say back.
        {"agreement to our requests", {255, 253, 0, 255, 251, 0, 255, 253, 3, 255, 251, 3, 255, 253, 44}, {}},
        // Echo, linemode, terminal type and the rest are refused.
        {"will echo", {255, 251, 1}, {255, 254, 1}},
        {"do terminal type", {255, 253, 24}, {255, 252, 24}},
        {"do linemode", {255, 253, 34}, {255, 252, 34}},
        {"will com-port from the converter", {255, 251, 44}, {255, 254, 44}},
        // A refusal of something never enabled needs no answer.
        {"dont echo", {255, 254, 1}, {}},
        {"wont linemode", {255, 252, 34}, {}},
        // Repeated agreement is not answered again.
        {"do binary twice", {255, 253, 0, 255, 253, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client for each case, since agreed options are remembered and would change the
        // next answer.
        TelnetClient client(true);
        client.start();
        EXPECT_EQ(feed(client, c.heard).answer, c.answer);
    }
}

TEST(TelnetClient, OptionsOfferedFirstByTheConverterAreTakenOnce)
{
    // start is not called, so these offers are not replies to anything and each needs an answer:
    // WILL gets DO, and DO gets WILL.
    TelnetClient client(true);
    // Before the client asked: binary and go-ahead are agreed, once.
    EXPECT_EQ(feed(client, {255, 251, 3, 255, 253, 0, 255, 253, 44}).answer,
              (Bytes{255, 253, 3, 255, 251, 0, 255, 251, 44}));
    EXPECT_TRUE(client.comPortAccepted());
    EXPECT_EQ(feed(client, {255, 251, 3}).answer, Bytes{});
    // Switched off and on again: each change is acknowledged.
    EXPECT_EQ(feed(client, {255, 254, 0}).answer, (Bytes{255, 252, 0}));
    // The refusal just before cleared the remembered state; without that, this request would look
    // like a repeat and get no answer.
    EXPECT_EQ(feed(client, {255, 253, 0}).answer, (Bytes{255, 251, 0}));
}

TEST(TelnetClient, ComPortControlAgreedOrRefused)
{
    TelnetClient agreed(true);
    agreed.start();
    feed(agreed, {255, 253, 44});
    EXPECT_TRUE(agreed.comPortAccepted());
    // Refusal has its own flag, because not being accepted is also the state while the converter
    // has yet to answer.
    EXPECT_FALSE(agreed.comPortRefused());

    TelnetClient refused(true);
    refused.start();
    EXPECT_EQ(feed(refused, {255, 254, 44}).answer, Bytes{});
    EXPECT_FALSE(refused.comPortAccepted());
    EXPECT_TRUE(refused.comPortRefused());
}

TEST(TelnetClient, ComPortCommandsAreWrittenAsSubnegotiations)
{
    // Each command is framed by 255, 250, 44 and 255, 240 around a command number and its value.
    // The speed takes four bytes, highest first: 9600 is 0x2580, so 0x00 0x00 0x25 0x80. With
    // 0x0001FFFF the two 0xFF bytes are doubled, and four value bytes become six.
    const struct {
        const char* what;
        Bytes command;
        Bytes expected;
    } cases[] = {
        {"baud 9600", TelnetClient::setBaudRate(9600), {255, 250, 44, 1, 0x00, 0x00, 0x25, 0x80, 255, 240}},
        {"baud 300", TelnetClient::setBaudRate(300), {255, 250, 44, 1, 0x00, 0x00, 0x01, 0x2C, 255, 240}},
        // A value byte of 0xFF is doubled inside the subnegotiation too.
        {"baud with 0xFF",
         TelnetClient::setBaudRate(0x0001FFFF),
         {255, 250, 44, 1, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 255, 240}},
        {"8 data bits", TelnetClient::setDataSize(8), {255, 250, 44, 2, 8, 255, 240}},
        {"no parity", TelnetClient::setParity(ComParity::None), {255, 250, 44, 3, 1, 255, 240}},
        {"even parity", TelnetClient::setParity(ComParity::Even), {255, 250, 44, 3, 3, 255, 240}},
        {"1 stop bit", TelnetClient::setStopSize(ComStopBits::One), {255, 250, 44, 4, 1, 255, 240}},
        {"2 stop bits", TelnetClient::setStopSize(ComStopBits::Two), {255, 250, 44, 4, 2, 255, 240}},
        {"DTR on", TelnetClient::setControl(ComControl::DtrOn), {255, 250, 44, 5, 8, 255, 240}},
        {"DTR off", TelnetClient::setControl(ComControl::DtrOff), {255, 250, 44, 5, 9, 255, 240}},
        {"RTS on", TelnetClient::setControl(ComControl::RtsOn), {255, 250, 44, 5, 11, 255, 240}},
        {"RTS off", TelnetClient::setControl(ComControl::RtsOff), {255, 250, 44, 5, 12, 255, 240}},
        {"modem-state mask", TelnetClient::setModemStateMask(0x88), {255, 250, 44, 11, 0x88, 255, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.command, c.expected);
    }
}

TEST(TelnetClient, TheConvertersAnswersAreTaken)
{
    TelnetClient client(true);
    client.start();
    // The converter answers with the client's command number plus 100, so 101 confirms the speed
    // set by command 1. Data stands on both sides of the answers to show that none of their bytes
    // leak into it.
    const auto r = feed(client, {
                                    0x41,                                                 // data before
                                    255,  250, 44, 101, 0x00, 0x00, 0x25, 0x80, 255, 240, // speed 9600
                                    255,  250, 44, 102, 8,    255,  240,                  // 8 data bits
                                    255,  250, 44, 103, 1,    255,  240,                  // no parity
                                    255,  250, 44, 104, 1,    255,  240,                  // 1 stop bit
                                    255,  250, 44, 105, 8,    255,  240,                  // DTR on
                                    0x42,                                                 // data after
                                });
    EXPECT_EQ(r.data, (Bytes{0x41, 0x42}));
    EXPECT_EQ(client.confirmedBaud(), 9600u);
    EXPECT_EQ(client.confirmedDataSize(), 8);
    EXPECT_EQ(client.confirmedParity(), 1);
    EXPECT_EQ(client.confirmedStopSize(), 1);
    EXPECT_EQ(client.confirmedControl(), 8);
    // A speed with a doubled 0xFF inside.
    feed(client, {255, 250, 44, 101, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 255, 240});
    // The doubled bytes have to be undone before the length is checked, or six bytes would not
    // pass as a speed.
    EXPECT_EQ(client.confirmedBaud(), 0x0001FFFFu);
}

TEST(TelnetClient, CarrierDetectFollowsTheModemState)
{
    TelnetClient client(true);
    client.start();
    // Until a modem state arrives the carrier counts as present, so a converter that never reports
    // one does not look like a dropped line.
    EXPECT_TRUE(client.carrierDetect()); // nothing reported yet
    // The carrier is bit 0x80 of the state: 0x30 lacks it, while 0x88 has it.
    feed(client, {255, 250, 44, 107, 0x30, 255, 240});
    EXPECT_EQ(client.modemState(), 0x30);
    EXPECT_FALSE(client.carrierDetect());
    feed(client, {255, 250, 44, 107, 0x88, 255, 240});
    EXPECT_TRUE(client.carrierDetect());
    // Split across reads.
    feed(client, {255, 250, 44});
    feed(client, {107, 0x28, 255});
    // The new state lacks the carrier bit, but its block is not closed yet, so the earlier 0x88
    // still holds. The read was cut right after the 255, the hardest place to resume.
    EXPECT_TRUE(client.carrierDetect());
    feed(client, {240});
    EXPECT_FALSE(client.carrierDetect());
    // Every line low: a device without modem lines behind the converter.
    feed(client, {255, 250, 44, 107, 0x00, 255, 240});
    EXPECT_EQ(client.modemState(), 0x00);
    // Zero is an exception to the carrier bit: with no line raised at all, the carrier is taken as
    // present.
    EXPECT_TRUE(client.carrierDetect());
}

TEST(TelnetClient, MalformedSubnegotiationsChangeNothing)
{
    // Each case breaks one condition: the exact value length, the option number, a command being
    // there at all, a number from the converter's own range, and the closing 240.
    const struct {
        const char* what;
        Bytes heard;
    } cases[] = {
        {"speed of three bytes", {255, 250, 44, 101, 0x00, 0x25, 0x80, 255, 240}},
        {"modem state of two bytes", {255, 250, 44, 107, 0x00, 0x00, 255, 240}},
        {"another option", {255, 250, 24, 107, 0x00, 255, 240}},
        {"empty", {255, 250, 44, 255, 240}},
        {"a client command", {255, 250, 44, 7, 0x00, 255, 240}},
        {"ended by another command", {255, 250, 44, 107, 0x00, 255, 241}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TelnetClient client(true);
        const auto r = feed(client, c.heard);
        EXPECT_TRUE(r.data.empty());
        EXPECT_FALSE(client.confirmedBaud().has_value());
        EXPECT_FALSE(client.modemState().has_value());
        // Data after it comes through.
        EXPECT_EQ(feed(client, {0x55}).data, Bytes{0x55});
    }
}

TEST(TelnetClient, AnOverlongSubnegotiationIsDroppedWhole)
{
    TelnetClient client(true);
    Bytes heard{255, 250, 44, 107, 0x00};
    // Pushes the block past the limit while its start still looks like a modem state of zero.
    // Cutting it short and using the beginning would therefore be wrong.
    heard.resize(heard.size() + TelnetClient::kMaxSubnegotiation, 0x00);
    heard.insert(heard.end(), {255, 240, 0x55});
    const auto r = feed(client, heard);
    EXPECT_FALSE(client.modemState().has_value());
    // The surplus bytes are swallowed up to the closing 255, 240, and do not turn into line data.
    EXPECT_EQ(r.data, Bytes{0x55});
}

} // namespace
} // namespace kvt
