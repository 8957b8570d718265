/*
 * Drives a PanelLink through a fake serial port and an in-memory settings store, then checks what
 * it writes, the status it shows and what it tells its observer. The usual path is to seed the
 * store, load, open, and then play the far end with deliver or lose on the fake port. Modem
 * timeouts advance by calls to tick, so tests count them instead of waiting. Bytes meant for the
 * protocol collect in the fixture's data string, apart from the modem's own answers. Derived
 * fixtures start from an initialised modem or add a second fake port for link URLs.
 */
#include "FakeSerialPort.h"
#include "link/PanelLink.h"
#include "link/TextLineTrace.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace kvt;
using kvt::testing::FakeSerialPort;

namespace {

const std::string kPort = "Software\\Security\\Port";

// Keeps each kind of notification in its own list, so a test can prove that something was reported
// and also that nothing was. The order between different kinds is not recorded.
class RecordingObserver : public LinkObserver {
public:
    void statusChanged(const LinkStatus& s) override { statuses.push_back(s); }
    void message(const LinkMessage& m) override { messages.push_back(m); }
    void dialProgress(const DialProgress& p) override { progress.push_back(p); }
    void hungUp(ModemDialogue::HangupOutcome o) override { hangups.push_back(o); }
    void deviceLost() override { ++lost; }
    void caution(const LinkMessage& m) override { cautions.push_back(m); }

    std::vector<LinkStatus> statuses;
    std::vector<ModemDialogue::HangupOutcome> hangups;
    int lost = 0;
    std::vector<LinkMessage> messages;
    std::vector<LinkMessage> cautions;
    std::vector<DialProgress> progress;
};

class PanelLinkTest : public ::testing::Test {
protected:
    // Observer and handler are attached before a test body runs, so nothing reported by the first
    // load or open is missed.
    PanelLinkTest()
    {
        link.setObserver(&observer);
        // The span is copied into data during the call, and one carrier flag is added per call.
        // Data therefore joins separate deliveries, while the length of carriers tells how many
        // times bytes were handed on.
        link.setDataHandler([this](std::span<const uint8_t> bytes, bool carrier) {
            data.append(bytes.begin(), bytes.end());
            carriers.push_back(carrier);
        });
    }
    // PortDev 1 loads as a modem link; the tests use 2 for a direct one. No baud rate is stored,
    // so the link has to fall back on its modem default of 300.
    void storeModemLink(int32_t port)
    {
        store.writeInteger(kPort, "PortDev", 1);
        store.writeText(kPort, "ComPort", comPortName(port));
        store.writeInteger(kPort, "PortID", port);
    }
    // Moves the link's timeouts forward by hand, which lets a test stop exactly one tick before or
    // on a limit.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            link.tick();
    }

    MemorySettingsStore store;
    FakeSerialPort port;
    RecordingObserver observer;
    // Declared after the store, port and observer it works with, so it is built after them and
    // destroyed before them. Keep this order when adding members.
    PanelLink link{port, store};
    std::string data;
    std::vector<bool> carriers;
};

TEST_F(PanelLinkTest, NothingStoredMeansNoLink)
{
    link.load();
    // A failed open returns its error text, so nullopt here says that having no link configured is
    // not an error, even though isOpen stays false.
    EXPECT_EQ(link.open(), std::nullopt);
    EXPECT_EQ(link.status().panel(StatusPanel::Port), "None");
    EXPECT_EQ(link.status().panel(StatusPanel::Mode), "");
    EXPECT_FALSE(link.connectionCommandsAvailable());
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.status().timerTriggers);
    EXPECT_EQ(port.opens, 0);
    // Loading and opening on defaults writes nothing back to the store.
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(PanelLinkTest, ChoosingDirectOnPort3)
{
    link.load();
    link.open();
    // Ports 1 to 4 count as available, which gives None, four modem entries and four direct ones.
    // The entry for a direct COM3 is therefore at index 7; it is looked up by caption so that the
    // test does not depend on that position.
    const auto list = buildSourceList([](int32_t n) { return n <= 4; });
    const auto entry =
        std::find_if(list.begin(), list.end(), [](const SourceEntry& e) { return e.caption == "Direct via COM3"; });
    // Must stop the test here, since the entry is dereferenced below and the end iterator may not
    // be.
    ASSERT_NE(entry, list.end());

    // One call stores the choice and opens the port: no separate open follows, yet the port checks
    // below expect COM3 to be open at 9600.
    EXPECT_EQ(link.changeSource(chooseSourceEntry(*entry)), std::nullopt);

    EXPECT_EQ(store.readInteger(kPort, "PortDev"), 2);
    EXPECT_EQ(store.readText(kPort, "ComPort"), "COM3");
    EXPECT_EQ(store.readInteger(kPort, "PortID"), 3);
    // The choice carries no parity, data bits or stop bits that the test sets; the link stores its
    // line defaults along with the port.
    EXPECT_EQ(store.readInteger(kPort, "BaudRate"), 9600);
    EXPECT_EQ(store.readInteger(kPort, "Parity"), 0);
    EXPECT_EQ(store.readInteger(kPort, "DataBits"), 8);
    EXPECT_EQ(store.readInteger(kPort, "StopBits"), 1);

    const LinkStatus& s = link.status();
    // The text is put together from the stored values: Parity 0 shows as N, followed by 8 data
    // bits, 1 stop bit and the baud rate.
    EXPECT_EQ(s.panel(StatusPanel::Port), "COM3 N 8 1 9600");
    EXPECT_EQ(s.panel(StatusPanel::Mode), "Direct");
    EXPECT_EQ(s.dialCaption, "Start");
    EXPECT_EQ(s.hangupCaption, "Stop");
    EXPECT_TRUE(s.timerTriggers);
    EXPECT_TRUE(s.lineLights);
    EXPECT_TRUE(link.connectionCommandsAvailable());
    EXPECT_EQ(port.openedName, "COM3");
    EXPECT_EQ(port.openedBaud, 9600);
    EXPECT_TRUE(port.written.empty()); // no modem on a direct link
    ASSERT_FALSE(observer.statuses.empty());
    // The observer's latest copy must agree with status(), or a window fed only by notifications
    // would show an old port.
    EXPECT_EQ(observer.statuses.back().panel(StatusPanel::Port), "COM3 N 8 1 9600");
}

TEST_F(PanelLinkTest, ModemLinkOpensAt300AndReportsTheInitialisationOnce)
{
    storeModemLink(2);
    link.load();
    ASSERT_EQ(link.open(), std::nullopt);
    EXPECT_EQ(port.openedBaud, 300);
    EXPECT_EQ(link.status().panel(StatusPanel::Port), "COM2 N 8 1 300");
    EXPECT_EQ(link.status().panel(StatusPanel::Mode), "");
    EXPECT_EQ(link.status().dialCaption, "Dial");
    EXPECT_EQ(link.status().hangupCaption, "Hangup");
    // Opening sends only the first command. The next one waits for the modem's OK, so the two must
    // not be expected together.
    EXPECT_EQ(port.writtenTexts(), std::vector<std::string>{"ATZ\r"});

    port.deliver("\r\nOK\r\n");
    EXPECT_EQ(port.writtenTexts(), (std::vector<std::string>{"ATZ\r", "ATS10=200\r"}));
    // One OK is still outstanding, so success may not be shown yet.
    EXPECT_EQ(link.status().panel(StatusPanel::State), "");
    port.deliver("\r\nOK\r\n");
    EXPECT_EQ(link.status().panel(StatusPanel::State), "Modem initialised successfully.");
    EXPECT_TRUE(data.empty()); // the modem's answers are not the protocol's
}

TEST_F(PanelLinkTest, SilentModemShowsModemError)
{
    storeModemLink(1);
    link.load();
    link.open();
    // No answer is ever delivered, and exactly this many ticks is enough to give up on the first
    // OK.
    ticks(ModemDialogue::kOkTimeoutTicks);
    EXPECT_EQ(link.status().panel(StatusPanel::State), "Modem Error!");
}

TEST_F(PanelLinkTest, PortThatCannotBeOpened)
{
    store.writeInteger(kPort, "PortDev", 2);
    // Only the number is stored, not ComPort, so the name COM7 in the error below is derived from
    // PortID.
    store.writeInteger(kPort, "PortID", 7);
    // Makes the fake's open fail with this reason; the link puts "Cannot open" and the port name
    // in front of it.
    port.failOpen = "No such file or directory";
    link.load();
    EXPECT_EQ(link.open(), "Cannot open COM7: No such file or directory");
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.status().timerTriggers);
    // A failed open leaves the panel blank, unlike the "None" shown when no link is configured at
    // all.
    EXPECT_EQ(link.status().panel(StatusPanel::Port), "");
}

TEST_F(PanelLinkTest, EmptyPhoneNumberOnlyShowsTheMessage)
{
    storeModemLink(1);
    link.load();
    link.open();
    // Opening has already written the first initialisation command. Clearing it makes the later
    // check on written bytes speak about the dial alone.
    port.written.clear();
    // The modem has not answered its initialisation here, so the empty number is reported ahead of
    // a modem that is not ready.
    EXPECT_EQ(link.dial(""), PanelLink::DialStart::NoPhoneNumber);
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.messages[0].caption, "Whoops!!");
    EXPECT_EQ(observer.messages[0].text, "Please Enter a Phone Number...");
    EXPECT_EQ(observer.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(observer.messages[0].focus, "PhNumb");
    EXPECT_TRUE(port.written.empty());
    EXPECT_TRUE(observer.progress.empty());
}

TEST_F(PanelLinkTest, AfterConnectTheLineBelongsToTheProtocol)
{
    storeModemLink(1);
    link.load();
    link.open();
    // Both answers arrive in one read. The link has to take them line by line, sending the second
    // command between them, or the modem would not be ready to dial.
    port.deliver("\r\nOK\r\n\r\nOK\r\n");
    ASSERT_EQ(link.dial("5551234"), PanelLink::DialStart::Started);
    EXPECT_EQ(port.writtenTexts().back(), "ATDT5551234\r");

    port.carrier = true;
    // The modem's result and the first protocol bytes share one read, so the switch from modem to
    // protocol happens in the middle of it.
    port.deliver("\r\nCONNECT 300\r\nFRAME");
    EXPECT_EQ(link.modem().state(), ModemDialogue::State::Online);
    // The result line ends at its carriage return. The line feed after it already belongs to the
    // data, which is why it comes before FRAME.
    EXPECT_EQ(data, "\nFRAME");
    // The rest of the read is handed over in a single call, with the carrier state of the port.
    EXPECT_EQ(carriers, std::vector<bool>{true});
    ASSERT_FALSE(observer.progress.empty());
    EXPECT_EQ(observer.progress.back().stage, DialStage::Connected);
}

TEST_F(PanelLinkTest, DirectLinkHandsEverythingOverWithTheCarrierState)
{
    store.writeInteger(kPort, "PortDev", 2);
    link.load();
    link.open();
    port.carrier = false;
    // Text that a modem link would take as an answer must pass through untouched here, including
    // its line ending. A missing carrier is reported with the bytes and does not hold them back.
    port.deliver("OK\r\n");
    EXPECT_EQ(data, "OK\r\n");
    EXPECT_EQ(carriers, std::vector<bool>{false});
    // Dialling needs a modem, so even a proper number is turned down on a direct link.
    EXPECT_EQ(link.dial("123"), PanelLink::DialStart::NotReady);
}

TEST_F(PanelLinkTest, ClosingRemovesTimersAndStopsTheModem)
{
    storeModemLink(1);
    link.load();
    link.open();
    link.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(link.status().timerTriggers);
    EXPECT_FALSE(link.status().lineLights);
    EXPECT_EQ(link.modem().state(), ModemDialogue::State::Stopped);
    // Drops what was written while the port was open, so that only bytes sent after the close can
    // fail the check.
    port.written.clear();
    link.send(std::vector<uint8_t>{1, 2, 3});
    EXPECT_TRUE(port.written.empty()); // nothing goes to a closed port
}

// Starts each test with a modem link whose initialisation is complete and which has no call yet.
class ModemLink : public PanelLinkTest {
protected:
    ModemLink()
    {
        storeModemLink(1);
        link.load();
        link.open();
        // Answers the two initialisation commands; without both, the dial in connect would not
        // start.
        port.deliver("\r\nOK\r\n\r\nOK\r\n");
    }
    // Brings the modem online. A failed ASSERT leaves only this helper, not the calling test,
    // which then carries on and may report further failures.
    void connect()
    {
        ASSERT_EQ(link.dial("5551234"), PanelLink::DialStart::Started);
        port.deliver("\r\nCONNECT 300\r\n");
        ASSERT_EQ(link.modem().state(), ModemDialogue::State::Online);
    }
    // The hang-up command does not go out at once, so this steps single ticks until it is the last
    // thing written, and gives up after 100. Stopping on that very tick matters because callers
    // count the OK timeout from there. Something must have been written before, since back() is
    // taken without a check; the dial in connect provides it.
    bool tickUntilHangupSent()
    {
        for (int i = 0; i < 100 && port.writtenTexts().back() != "ATH0\r"; ++i)
            ticks(1);
        return port.writtenTexts().back() == "ATH0\r";
    }
};

// The device goes while nothing is dialled: the window hears why, and the link is closed as a
// whole, with its timers.
TEST_F(ModemLink, ALostDeviceClosesTheLinkAndSaysSo)
{
    connect();
    port.lose();
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.status().timerTriggers);
    EXPECT_FALSE(link.status().lineLights);
    EXPECT_EQ(link.status().panel(StatusPanel::State), "the serial device was lost");
    EXPECT_EQ(link.modem().state(), ModemDialogue::State::Stopped);
    // The loss is signalled once as an event, besides the message that carries the text.
    EXPECT_EQ(observer.lost, 1);
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.messages[0].text, "the serial device was lost");
    EXPECT_EQ(observer.messages[0].icon, MessageIcon::Stop);
    // Nothing more goes out, and a hang-up finds no call left.
    port.written.clear();
    link.send(std::vector<uint8_t>{1});
    // Long enough to bring out a command still waiting on one of the modem's timers, had the loss
    // left one running.
    ticks(200);
    EXPECT_TRUE(port.written.empty());
    link.hangUp();
    // Exactly one outcome is recorded over the loss and the later hang-up, and it is reported
    // without any answer from a modem.
    EXPECT_EQ(observer.hangups, std::vector<ModemDialogue::HangupOutcome>{ModemDialogue::HangupOutcome::LineDropped});
}

// While dialling, the dial-progress dialog hears it as the dial's outcome; no message box on top.
TEST_F(ModemLink, ALostDeviceEndsTheDial)
{
    // No CONNECT follows, so the loss falls in the middle of the dial.
    ASSERT_EQ(link.dial("5551234"), PanelLink::DialStart::Started);
    port.lose();
    ASSERT_FALSE(observer.progress.empty());
    EXPECT_EQ(observer.progress.back().stage, DialStage::Failed);
    EXPECT_EQ(observer.progress.back().outcome, DialOutcome::DeviceLost);
    EXPECT_TRUE(observer.messages.empty());
    // The event is still raised while dialling; only the message is left out.
    EXPECT_EQ(observer.lost, 1);
}

TEST_F(ModemLink, AnUnconfirmedHangUpLetsGoOfTheLine)
{
    connect();
    link.hangUp();
    ASSERT_TRUE(tickUntilHangupSent());
    // Pins the limit from both sides: one tick short of the timeout the link is still open, and
    // the next tick drops it.
    ticks(ModemDialogue::kOkTimeoutTicks - 1);
    EXPECT_TRUE(link.isOpen());
    ticks(1);
    // With no OK to rely on, DTR is lowered as well as the port closed, so the call does not
    // depend on the modem having obeyed ATH0.
    EXPECT_FALSE(port.dtr);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.status().panel(StatusPanel::State), "the modem did not confirm the hang-up: the line was dropped");
    EXPECT_EQ(observer.hangups, std::vector<ModemDialogue::HangupOutcome>{ModemDialogue::HangupOutcome::LineDropped});
}

TEST_F(ModemLink, AConfirmedHangUpKeepsTheLine)
{
    connect();
    link.hangUp();
    ASSERT_TRUE(tickUntilHangupSent());
    // The OK arrives before the timeout, so the port stays open with DTR raised and the outcome is
    // HungUp.
    port.deliver("\r\nOK\r\n");
    EXPECT_TRUE(port.dtr);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(observer.hangups, std::vector<ModemDialogue::HangupOutcome>{ModemDialogue::HangupOutcome::HungUp});
}

// A link URL goes to the network port, a device to the serial port; the choice is stored as the URL
// beside the other Port values, and the status names the URL (with the line settings where the
// converter takes them).
class NetworkLink : public PanelLinkTest {
protected:
    NetworkLink() { link.setNetworkPort(&network); }
    // The link outlives this fixture's port: it lets go of it first.
    ~NetworkLink() override { link.setNetworkPort(nullptr); }
    // The same kind of fake as the serial port, so the names and bytes recorded by each show which
    // of the two the link chose.
    FakeSerialPort network;
};

TEST_F(NetworkLink, AUrlOpensTheNetworkPortAndIsStored)
{
    // A raw TCP link has no way to set the converter's line, so its status is the URL alone; the
    // other protocol adds parity, data bits, stop bits and speed.
    const struct {
        const char* url;
        const char* status;
    } cases[] = {
        {"tcp://127.0.0.1:4001", "tcp://127.0.0.1:4001"},
        {"rfc2217://[::1]:2217", "rfc2217://[::1]:2217 N 8 1 9600"},
    };
    // Seeds a serial choice first, so the test can tell whether choosing a URL overwrites it.
    storeModemLink(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // In the second round this loads the URL stored by the first, so one URL is replaced by
        // another.
        link.load();
        // The port number is 0 because the URL names the target. It must not reach the store,
        // where PortID stays 3.
        SourceChoice choice{LinkMode::Direct, 0, kDirectBaud, true, {}, c.url};
        EXPECT_EQ(link.changeSource(choice), std::nullopt);
        EXPECT_EQ(network.openedName, c.url);
        EXPECT_EQ(network.openedBaud, 9600);
        // Still zero after each round: the serial port is not touched, not even tried first.
        EXPECT_EQ(port.opens, 0);
        EXPECT_EQ(store.readText(kPort, "PortUrl"), c.url);
        EXPECT_EQ(store.readInteger(kPort, "PortDev"), 2);
        // The serial port's values stay beside the URL.
        EXPECT_EQ(store.readText(kPort, "ComPort"), "COM3");
        EXPECT_EQ(store.readInteger(kPort, "PortID"), 3);
        EXPECT_EQ(link.status().panel(StatusPanel::Port), c.status);

        // Frames go out on it, and its bytes come in with its carrier state.
        const uint8_t frame[] = {0x1B, 0x6A};
        link.send(frame);
        // The frame goes out as one write, not byte by byte.
        ASSERT_EQ(network.written.size(), 1u);
        network.carrier = false;
        network.deliver("\x1b");
        EXPECT_EQ(carriers.back(), false);
        // The two rounds share the fake, so its written bytes and carrier are put back; otherwise
        // the count of one write would fail in the second round.
        network.written.clear();
        network.carrier = true;
    }
    // Loaded again at the next start.
    PanelLink again{port, store};
    // A second link over the same store and ports, to which nothing but the stored values can pass
    // the choice. It finds the URL of the last round.
    again.setNetworkPort(&network);
    again.load();
    EXPECT_EQ(again.settings().port.networkUrl, "rfc2217://[::1]:2217");
    EXPECT_EQ(again.open(), std::nullopt);
    EXPECT_EQ(network.openedName, "rfc2217://[::1]:2217");

    // Back to a serial device: the URL is forgotten and the serial port opened.
    EXPECT_EQ(link.changeSource(SourceChoice{LinkMode::Direct, 2, kDirectBaud, true, {}, {}}), std::nullopt);
    // Were the URL left in the store, the next load would pick the network again.
    EXPECT_EQ(store.readText(kPort, "PortUrl"), "");
    EXPECT_EQ(port.openedName, "COM2");
    EXPECT_FALSE(network.isOpen());
}

TEST_F(NetworkLink, AFailureAndADropAreToldInTheNetworkPortsWords)
{
    link.load();
    link.overridePort(LinkMode::Direct, "tcp://127.0.0.1:9");
    network.failOpen = "127.0.0.1:9: the connection was refused (nothing listens on that port)";
    // The port's reason already names the address, so the link adds no port name of its own,
    // unlike "Cannot open COM7:" for a serial port.
    EXPECT_EQ(link.open(), "Cannot open 127.0.0.1:9: the connection was refused (nothing listens on that port)");
    EXPECT_FALSE(link.isOpen());

    // The same link is opened again without another load, so a failed open must leave its settings
    // usable.
    network.failOpen.reset();
    ASSERT_EQ(link.open(), std::nullopt);
    // Takes the place of the serial wording, and both the message and the State panel have to
    // repeat it.
    network.reasonWhenLost = "127.0.0.1:9: the connection was lost";
    network.lose();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(observer.lost, 1);
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.messages.back().text, "127.0.0.1:9: the connection was lost");
    EXPECT_EQ(link.status().panel(StatusPanel::State), "127.0.0.1:9: the connection was lost");
}

TEST_F(NetworkLink, APlainLinkToAPublicAddressIsToldOnceBeforeItOpens)
{
    link.load();
    link.overridePort(LinkMode::Direct, "tcp://203.0.113.5:4001");
    // The open is made to fail, yet the caution is expected, which shows that it does not wait for
    // a connection.
    network.failOpen = "203.0.113.5:4001: no answer within 10 s";
    EXPECT_NE(link.open(), std::nullopt);
    // The failure is returned to the caller and not also sent as a message; the caution has its
    // own channel.
    EXPECT_TRUE(observer.messages.empty());
    ASSERT_EQ(observer.cautions.size(), 1u);
    EXPECT_EQ(observer.cautions[0].icon, MessageIcon::Warning);
    EXPECT_EQ(observer.cautions[0].text,
              "The link to 203.0.113.5:4001 is not encrypted: the panel's security code and programming cross the "
              "network as they are. Where the network is not your own, use a TLS link (tls+tcp:// or "
              "tls+rfc2217://) or a VPN.");
    network.failOpen.reset();
    EXPECT_EQ(link.open(), std::nullopt);
    // The count stays at one although the first attempt failed: the address counts as told once
    // the caution is given, not once it connects.
    EXPECT_EQ(observer.cautions.size(), 1u);
}

TEST_F(PanelLinkTest, ChangedSettingsAreStoredAndHandedOn)
{
    storeModemLink(1);
    link.load();
    link.open();
    DialerSettings d;
    d.maxDialTries = 2;
    link.changeDialerSettings(d);
    EXPECT_EQ(store.readInteger("Software\\Security\\Dialer", "Retries"), 2);
    // The new limit reaches the existing modem dialogue at once, without closing or loading again.
    EXPECT_EQ(link.modem().maxAttempts(), 2);

    port.written.clear();
    ModemInfo m = defaultModemInfo();
    // The ^M is two plain characters. It is stored in that form and becomes a carriage return only
    // when sent.
    m.initCmd = "AT&F^M";
    link.changeModemInfo(m);
    EXPECT_EQ(store.readText("Software\\Security\\Modem", "InitCmd"), "AT&F^M");
    EXPECT_EQ(port.writtenTexts().back(), "AT&F\r"); // initialised again with the new record
}

TEST_F(PanelLinkTest, TraceShowsBothWaysAndMasksSecrets)
{
    std::ostringstream out;
    TextLineTrace trace(out);
    int64_t clock = 0;
    // Each reading moves the clock on by one second, so the time stamps number the trace lines.
    // The trace is set before open, or the first command would be missing from it.
    link.setTrace(&trace, [&clock] { return std::chrono::milliseconds(clock += 1000); });
    storeModemLink(1);
    link.load();
    link.open();
    port.deliver("\r\nOK\r\n");
    const std::vector<uint8_t> frame = {0x1B, 0x6A, 0x08, 0x73, 0x00, 0x00, 0x01, 0x05, 0x11, 0x22};
    // Each range is an offset and a length. Byte 7 (0x05) and bytes 8 to 9 (0x11, 0x22) are
    // covered, so the ten-byte frame ends in three masked bytes.
    const ByteRange secret[] = {{7, 1}, {8, 2}};
    link.send(frame, secret);
    // The modem's commands and answers are traced too, although its answers never reach the data
    // handler.
    EXPECT_EQ(out.str(), "00:00:01.000 TX 41 54 5A 0D\n"
                         "00:00:02.000 RX 0D 0A 4F 4B 0D 0A\n"
                         "00:00:03.000 TX 41 54 53 31 30 3D 32 30 30 0D\n"
                         "00:00:04.000 TX 1B 6A 08 73 00 00 01 ** ** **\n");
}

} // namespace
