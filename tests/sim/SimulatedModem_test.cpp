// The Hayes modem in front of the simulated panel.

#include "link/FrameLayout.h"
#include "link/FrameWriter.h"
#include "protocol/RequestFrames.h"
#include "sim/SimulatedModem.h"

#include <gtest/gtest.h>

#include <string>

namespace kvt {
namespace {

// Puts a modem before a simulated panel and gathers all that the modem sends in one string. Time
// passes only through ticks(), so the tests can stop exactly on either side of a limit.
class SimulatedModemTest : public ::testing::Test {
protected:
    SimulatedModemTest()
    {
        modem.setSender([this](std::span<const uint8_t> bytes) { line.append(bytes.begin(), bytes.end()); });
    }
    void send(const std::string& text)
    {
        modem.receive(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    void sendFrame(const Frame& f)
    {
        const auto bytes = buildFrame(f);
        modem.receive(bytes);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            modem.tick();
    }
    // Returns what has arrived since the last call and leaves the string empty, so each
    // expectation sees only the newest output.
    std::string take()
    {
        std::string out;
        out.swap(line);
        return out;
    }
    // Brings the modem on line and throws away the connect message and the panel's first frame.
    // Nine ticks are the least that will do, and the modem must be in the command state
    // beforehand.
    void dial()
    {
        send("ATDT5551234\r");
        ticks(9);
        ASSERT_EQ(modem.state(), SimulatedModem::State::Online);
        take();
    }

    // The modem works on this panel, so the panel is declared first: it is built before the modem
    // and destroyed after it.
    SimulatedPanel panel{SimulatedPanelConfig{}};
    SimulatedModem modem{panel};
    std::string line;
};

TEST_F(SimulatedModemTest, AnswersCommandsWithOk)
{
    send("ATZ\r");
    EXPECT_EQ(take(), "\r\nOK\r\n");
    // The line feed after the carriage return brings no second answer, and neither does an empty
    // command, as the last step shows.
    send("ATS10=200\r\n");
    EXPECT_EQ(take(), "\r\nOK\r\n");
    send("noise\r");
    EXPECT_EQ(take(), "\r\nERROR\r\n");
    send("\r");
    EXPECT_EQ(take(), "");
}

TEST_F(SimulatedModemTest, ADialConnectsAndThePanelSpeaksFirst)
{
    send("ATDT5551234\r");
    ticks(8);
    EXPECT_EQ(take(), "");
    ticks(1);
    const std::string answer = take();
    // The connect message is 2 + 11 + 2 = 15 bytes long, and the panel's frame behind it takes at
    // least 9 more. The assertion keeps the indexing below within the string.
    ASSERT_GE(answer.size(), 15u + 9u);
    EXPECT_EQ(answer.substr(0, 15), "\r\nCONNECT 300\r\n");
    // Then the panel's first frame.
    EXPECT_EQ(static_cast<uint8_t>(answer[15]), 0x1B);
    EXPECT_EQ(static_cast<uint8_t>(answer[16]), 0xA6);
    EXPECT_EQ(modem.state(), SimulatedModem::State::Online);
}

TEST_F(SimulatedModemTest, OnLineFramesReachThePanel)
{
    dial();
    sendFrame(plainRequest('N'));
    const std::string reply = take();
    ASSERT_EQ(reply.size(), 9u);
    EXPECT_EQ(reply[3], 'N');
}

TEST_F(SimulatedModemTest, TheEscapeAfterSilenceThenHangupEndsTheCall)
{
    dial();
    // Eighteen silent ticks fulfil the guard time before the escape. Afterwards 17 are still too
    // few, and the 18th brings the OK.
    ticks(18);
    send("+++");
    ticks(17);
    EXPECT_EQ(modem.state(), SimulatedModem::State::Online);
    ticks(1);
    EXPECT_EQ(modem.state(), SimulatedModem::State::Escaped);
    EXPECT_EQ(take(), "\r\nOK\r\n");
    send("ATH0\r");
    EXPECT_EQ(take(), "\r\nOK\r\n");
    EXPECT_EQ(modem.state(), SimulatedModem::State::Command);
    // Frames no longer reach the panel.
    sendFrame(plainRequest('N'));
    EXPECT_EQ(take(), "");
}

TEST_F(SimulatedModemTest, PlusSignsWithoutTheGuardTimeAreData)
{
    dial();
    // No tick has passed since the connection, so the guard time before the signs is missing and
    // the long silence after them cannot make up for it.
    send("+++");
    ticks(30);
    EXPECT_EQ(modem.state(), SimulatedModem::State::Online);
    // With these, 35 silent ticks lie before the next signs, well over the 18 needed, so it is the
    // "x" alone that prevents the escape.
    ticks(5);
    send("+++");
    send("x"); // data within the settle time cancels the escape
    ticks(30);
    EXPECT_EQ(modem.state(), SimulatedModem::State::Online);
}

// As strict as a Hayes modem: a second (18 ticks) of silence before the escape, and after it.
TEST_F(SimulatedModemTest, TheGuardTimeIsASecond)
{
    struct Case {
        int silenceBefore;
        int silenceAfter;
        bool escaped;
    };
    // The first row is one tick short before the signs and the second one tick short after them;
    // the third meets both limits exactly.
    const Case cases[] = {{17, 30, false}, {18, 17, false}, {18, 18, true}, {40, 30, true}};
    for (const auto& c : cases) {
        // Returns the modem to the command state, whatever the previous case left, so that dial()
        // works again.
        modem.lineDropped();
        dial();
        // This exchange puts traffic right before the counted silence, so silenceBefore is
        // measured from a known point.
        sendFrame(plainRequest('N'));
        take();
        ticks(c.silenceBefore);
        send("+++");
        ticks(c.silenceAfter);
        EXPECT_EQ(modem.state() == SimulatedModem::State::Escaped, c.escaped)
            << c.silenceBefore << " " << c.silenceAfter;
    }
}

TEST_F(SimulatedModemTest, ADeafModemAnswersNothing)
{
    SimulatedModemConfig config;
    config.deaf = true;
    SimulatedModem deaf(panel, config);
    std::string heard;
    std::string commands;
    deaf.setSender([&](std::span<const uint8_t> b) { heard.append(b.begin(), b.end()); });
    // The observer sees each received command without its carriage return; the bar marks where one
    // ends.
    deaf.setExchangeObserver([&](TraceDirection d, std::span<const uint8_t> b) {
        if (d == TraceDirection::Received)
            commands.append(b.begin(), b.end()).push_back('|');
    });
    for (const std::string text : {"ATZ\r", "ATDT5551234\r"})
        deaf.receive(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // Far more than the nine ticks after which a working modem would have connected.
    for (int i = 0; i < 100; ++i)
        deaf.tick();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(deaf.state(), SimulatedModem::State::Command);
    EXPECT_EQ(commands, "ATZ|ATDT5551234|"); // what it was sent still shows in the trace
}

TEST_F(SimulatedModemTest, ADroppingModemClosesTheLineIntoTheCall)
{
    SimulatedModemConfig config;
    // Counted from the connection, not from the dial: 9 ticks to connect and 35 more leave the
    // line open, and the 45th tick closes it.
    config.closeLineAfterTicks = 36;
    SimulatedModem dropping(panel, config);
    int closes = 0;
    dropping.setSender([](std::span<const uint8_t>) {});
    // The closer runs inside tick() and calls back into the same modem, as a real line does when
    // it lets go. The modem must therefore bear lineDropped() in the middle of a tick.
    dropping.setCloser([&] {
        ++closes;
        dropping.lineDropped();
    });
    const std::string atd = "ATDT1\r";
    dropping.receive(std::span(reinterpret_cast<const uint8_t*>(atd.data()), atd.size()));
    for (int i = 0; i < 9 + 35; ++i)
        dropping.tick();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(dropping.state(), SimulatedModem::State::Online);
    dropping.tick();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dropping.state(), SimulatedModem::State::Command);
}

TEST_F(SimulatedModemTest, LettingGoOfTheLineHangsUp)
{
    dial();
    modem.lineDropped();
    EXPECT_EQ(modem.state(), SimulatedModem::State::Command);
    send("AT\r");
    EXPECT_EQ(take(), "\r\nOK\r\n");
}

TEST_F(SimulatedModemTest, AnyCharacterEndsADialInProgress)
{
    send("ATDT1\r");
    ticks(3);
    send("\r");
    EXPECT_EQ(take(), "\r\nNO CARRIER\r\n");
    // Well past the ninth tick, so a dial that had merely been reported as ended would have
    // connected by now.
    ticks(20);
    EXPECT_EQ(modem.state(), SimulatedModem::State::Command);
}

} // namespace
} // namespace kvt
