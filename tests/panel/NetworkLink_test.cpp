// `kvt16 panel ...` through the real ser2net in front of the simulated panel's pseudo-terminal:
// raw TCP and telnet with COM-port control, data bytes of 0xFF, and the ways a connection fails.

#include "DelayingRelay.h"
#include "PanelFixture.h"
#include "Ser2netProcess.h"

#include "model/MiscRecord.h"
#include "model/OutputRecord.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <regex>
#include <thread>

namespace kvt::test {
namespace {

class NetworkLink : public PanelFixture {
protected:
    void startConverter()
    {
        startSim({"--trace", "sim.trc"});
        converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link));
        ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    }
    std::string rawUrl() const { return "tcp://127.0.0.1:" + std::to_string(converter->rawPort()); }
    std::string telnetUrl() const { return "rfc2217://127.0.0.1:" + std::to_string(converter->telnetPort()); }

    ProgramResult panelAt(const std::string& url, const std::string& command, const std::string& site,
                          std::vector<std::string> more = {})
    {
        std::vector<std::string> args{"panel", command, "--port", url, "--site", site, "--login", "VIZUZ"};
        args.insert(args.end(), more.begin(), more.end());
        return runProgram(args, folder);
    }

    void TearDown() override { converter.reset(); }

    std::unique_ptr<Ser2netProcess> converter;
};

TEST_F(NetworkLink, WrittenOverOneKindAndReadBackOverTheOther)
{
    // 255 in the image: the written block carries a data byte of 0xFF, which telnet doubles; a byte
    // doubled or lost on the way would fail the frame's check or shift what is stored.
    makeSite("changed.C16", {"Misc_Class[0].ZoneActivationTimeout=255", "Output_Class[1].StatusMessage=9"});
    makeSite("fresh.C16");
    startConverter();
    const struct {
        const char* what;
        std::string writeUrl;
        std::string readUrl;
    } cases[] = {
        {"write over telnet, read raw", telnetUrl(), rawUrl()},
        {"write raw, read over telnet", rawUrl(), telnetUrl()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramResult written = panelAt(c.writeUrl, "write", "changed.C16");
        ASSERT_EQ(written.exitCode, 0) << written.err;
        EXPECT_EQ(written.out, "checks: " + checksOf("changed.C16") + "\n");

        const ProgramResult back = panelAt(c.readUrl, "read", "fresh.C16", {"--out", "back.C16"});
        ASSERT_EQ(back.exitCode, 0) << back.err;
        const auto site = loadSite("back.C16");
        EXPECT_EQ(site->panel.misc.record(0).number(MiscRecord::ZoneActivationTimeout), 255u);
        EXPECT_EQ(site->panel.outputs.record(1).number(OutputRecord::StatusMessage), 9u);
        // The panel was changed back for the next case.
        ASSERT_EQ(panelAt(rawUrl(), "write", "fresh.C16").exitCode, 0);
    }
}

TEST_F(NetworkLink, InfoOverBothKinds)
{
    makeSite("site.C16", {"securityCode=12345678"});
    startSim({"--code", "12345678"});
    converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link));
    ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    for (const std::string& url : {rawUrl(), telnetUrl()}) {
        SCOPED_TRACE(url);
        const ProgramResult r = panelAt(url, "info", "site.C16");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out.substr(0, 26), "type 6\nversion 6.20\nchecks");
        EXPECT_NE(r.out.find("code: accepted\n"), std::string::npos);
    }
}

// A Hayes modem on the converter's serial port, set to 300 baud through COM-port control.
TEST_F(NetworkLink, TheModemIsDialledThroughTheConverter)
{
    makeSite("site.C16");
    startSim({"--modem", "--trace", "sim.trc"});
    converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link));
    ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    const ProgramResult r = panelAt(telnetUrl(), "info", "site.C16", {"--modem", "--phone", "5551234"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 20), "type 6\nversion 6.20\n");
    const std::string trace = read("sim.trc");
    EXPECT_NE(trace.find(" RX 41 54 44 54 35 35 35 31 32 33 34"), std::string::npos); // ATDT5551234
    EXPECT_NE(trace.find(" RX 41 54 48 30"), std::string::npos);                      // ATH0
}

TEST_F(NetworkLink, ASecondClientIsTurnedAwayWithTheConvertersReason)
{
    makeSite("site.C16");
    startSim();
    for (const bool telnet : {false, true}) {
        // A converter of its own for each kind: one that has just let go of the device may still
        // be closing it when the next client comes, and would turn that one away instead.
        converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link));
        ASSERT_TRUE(converter->ready()) << read("ser2net.log");
        const std::string url = telnet ? telnetUrl() : rawUrl();
        SCOPED_TRACE(url);
        const uint16_t port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
        LoopbackClient first(port);
        ASSERT_TRUE(first.connected());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const ProgramResult r = panelAt(url, "info", "site.C16");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(
            r.err.find("127.0.0.1:" + std::to_string(port) + ": the converter says another client holds the port"),
            std::string::npos)
            << r.err;
    }
}

// Every operation over every kind of link: the live monitor over each; the events, which take as
// long as a whole read, once in the clear each way and once inside TLS; a write read back inside
// TLS (raw TCP and telnet in the clear do theirs above).
TEST_F(NetworkLink, EventsTheMonitorAndInsideTlsAWriteOverEachKindOfLink)
{
    makeSite("changed.C16", {"Misc_Class[0].ZoneActivationTimeout=255"});
    makeSite("fresh.C16");
    const TlsFiles tls = makeSelfSignedCertificate(folder, "converter");
    ASSERT_FALSE(tls.fingerprint.empty());
    startSim();
    converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link), &tls);
    ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    const std::string tlsRaw = "tls+tcp://127.0.0.1:" + std::to_string(converter->tlsRawPort());
    const std::string tlsTelnet = "tls+rfc2217://127.0.0.1:" + std::to_string(converter->tlsTelnetPort());
    const struct {
        std::string url;
        std::vector<std::string> options;
        bool events;
        bool writeReadBack;
    } cases[] = {
        {rawUrl(), {}, true, false},
        {telnetUrl(), {}, true, false},
        {tlsRaw, {"--ca", tls.certificate.string()}, false, true},
        {tlsTelnet, {"--fingerprint", tls.fingerprint}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::string> monitor = c.options;
        monitor.insert(monitor.end(), {"--count", "2"});
        const ProgramResult watched = panelAt(c.url, "monitor", "fresh.C16", monitor);
        ASSERT_EQ(watched.exitCode, 0) << watched.err;
        const auto lines = linesOf(watched.out);
        ASSERT_EQ(lines.size(), 2u) << watched.out;
        EXPECT_EQ(lines[0].front(), '{');

        if (c.events) {
            std::vector<std::string> events = c.options;
            events.insert(events.end(), {"--out", "events.E16"});
            std::filesystem::remove(folder / "events.E16");
            const ProgramResult obtained = panelAt(c.url, "events", "fresh.C16", events);
            ASSERT_EQ(obtained.exitCode, 0) << obtained.err;
            EXPECT_GT(std::filesystem::file_size(folder / "events.E16"), 0u);
        }
        if (c.writeReadBack) {
            ASSERT_EQ(panelAt(c.url, "write", "changed.C16", c.options).exitCode, 0);
            std::vector<std::string> read = c.options;
            read.insert(read.end(), {"--out", "back.C16"});
            ASSERT_EQ(panelAt(c.url, "read", "fresh.C16", read).exitCode, 0);
            EXPECT_EQ(loadSite("back.C16")->panel.misc.record(0).number(MiscRecord::ZoneActivationTimeout), 255u);
        }
    }
}

// The modem's line speed as the converter's side of the line has it while the call is up.
TEST_F(NetworkLink, TheConvertersSerialPortRunsAt300BaudForTheModem)
{
    makeSite("site.C16");
    startSim({"--modem"});
    const std::filesystem::path device = std::filesystem::read_symlink(folder / link);
    converter = std::make_unique<Ser2netProcess>(folder, device);
    ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    auto watching = std::async(std::launch::async, [&] {
        return panelAt(telnetUrl(), "monitor", "site.C16", {"--modem", "--phone", "5551234", "--count", "4"});
    });
    const auto speedOfTheLine = [&device] {
        const int fd = ::open(device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        termios settings{};
        const bool read = fd >= 0 && ::tcgetattr(fd, &settings) == 0;
        if (fd >= 0)
            ::close(fd);
        return read ? ::cfgetospeed(&settings) : speed_t{0};
    };
    bool seen = false;
    for (int i = 0; i < 300 && !seen; ++i) {
        seen = speedOfTheLine() == B300;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const ProgramResult watched = watching.get();
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_TRUE(seen);
}

// A mobile connection: half a second there and back. The serial timings stay as they are (a
// request goes again after 37 ticks, two seconds), so a whole read completes.
TEST_F(NetworkLink, AWholeReadCompletesOverARoundTripOfHalfASecond)
{
    makeSite("changed.C16", {"Misc_Class[0].ZoneActivationTimeout=255", "Output_Class[1].StatusMessage=9"});
    makeSite("fresh.C16"); // no check values: every block is read
    startConverter();
    ASSERT_EQ(panelAt(rawUrl(), "write", "changed.C16").exitCode, 0);

    DelayingRelay relay(converter->rawPort(), std::chrono::milliseconds(250));
    const ProgramResult back = runProgram({"panel", "read", "--port", "tcp://127.0.0.1:" + std::to_string(relay.port()),
                                           "--site", "fresh.C16", "--login", "VIZUZ", "--out", "back.C16"},
                                          folder, std::chrono::seconds(240));
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const auto site = loadSite("back.C16");
    EXPECT_EQ(site->panel.misc.record(0).number(MiscRecord::ZoneActivationTimeout), 255u);
    EXPECT_EQ(site->panel.outputs.record(1).number(OutputRecord::StatusMessage), 9u);
}

// The converter goes away in the middle of a write: the write ends as a lost line ends it, says
// how far it got, and is not started again by itself; the next connection finds the panel's
// check values and a write then brings the panel level with the site.
TEST_F(NetworkLink, AConverterStoppedDuringAWriteSaysHowFarItGotAndTheNextWriteCompletesIt)
{
    makeSite("changed.C16", {"Misc_Class[0].ZoneActivationTimeout=255", "Output_Class[1].StatusMessage=9",
                             "Zone_Class[15].EntryDelay=45", "User_Class[40].Name=Late"});
    makeSite("fresh.C16");
    startConverter();
    // Slowed down so that the write is still going when the converter stops.
    auto relay = std::make_unique<DelayingRelay>(converter->rawPort(), std::chrono::milliseconds(40));
    const std::string slowUrl = "tcp://127.0.0.1:" + std::to_string(relay->port());
    auto writing = std::async(std::launch::async, [&] { return panelAt(slowUrl, "write", "changed.C16"); });
    // Write requests carry the command letter 'e' (65) after the lead-in and the length.
    const std::regex writeRequest(R"( RX 1B [0-9A-F]{2} [0-9A-F]{2} 65 )");
    for (int i = 0; i < 600; ++i) {
        const std::string trace = read("sim.trc");
        if (std::distance(std::sregex_iterator(trace.begin(), trace.end(), writeRequest), std::sregex_iterator()) >= 4)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    converter.reset();
    const ProgramResult cut = writing.get();
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_TRUE(std::regex_search(cut.err, std::regex("The write to the panel stopped with [0-9]+ of [0-9]+ bytes "
                                                      "written: the panel may hold part of the new configuration")))
        << cut.err;
    relay.reset();

    converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link));
    ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    const ProgramResult again = panelAt(rawUrl(), "write", "changed.C16");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "checks: " + checksOf("changed.C16") + "\n");
    const ProgramResult back = panelAt(rawUrl(), "read", "fresh.C16", {"--out", "back.C16"});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(checksOf("back.C16"), checksOf("changed.C16"));
}

TEST_F(NetworkLink, NothingListening)
{
    makeSite("site.C16");
    const uint16_t port = freeLoopbackPort();
    const ProgramResult r = panelAt("tcp://127.0.0.1:" + std::to_string(port), "info", "site.C16");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(
        r.err.find("127.0.0.1:" + std::to_string(port) + ": the connection was refused (nothing listens on that port)"),
        std::string::npos)
        << r.err;
}

TEST_F(NetworkLink, AListenerThatNeverAnswersEndsInBoundedTime)
{
    makeSite("site.C16");
    SilentListener silent;
    for (const char* scheme : {"tcp", "rfc2217"}) {
        SCOPED_TRACE(scheme);
        const auto started = std::chrono::steady_clock::now();
        const ProgramResult r =
            panelAt(std::string(scheme) + "://127.0.0.1:" + std::to_string(silent.port()), "info", "site.C16");
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("127.0.0.1:" + std::to_string(silent.port()) + ": no answer within 5 seconds"),
                  std::string::npos)
            << r.err;
        EXPECT_LT(took, std::chrono::seconds(10));
    }
}

// TLS in front of both kinds: the certificate is checked against a CA file or a given fingerprint;
// an unknown, changed or untrusted one is refused with what was offered.
TEST_F(NetworkLink, TlsCertificatesAreCheckedBeforeAnythingIsSent)
{
    makeSite("site.C16");
    const TlsFiles tls = makeSelfSignedCertificate(folder, "converter");
    const TlsFiles stranger = makeSelfSignedCertificate(folder, "stranger");
    ASSERT_FALSE(tls.fingerprint.empty());
    ASSERT_FALSE(stranger.fingerprint.empty());
    startSim();
    converter = std::make_unique<Ser2netProcess>(folder, std::filesystem::read_symlink(folder / link), &tls);
    ASSERT_TRUE(converter->ready()) << read("ser2net.log");
    const std::string rawAddress = "127.0.0.1:" + std::to_string(converter->tlsRawPort());
    const std::string raw = "tls+tcp://" + rawAddress;
    const std::string telnet = "tls+rfc2217://127.0.0.1:" + std::to_string(converter->tlsTelnetPort());

    const struct {
        const char* what;
        std::string url;
        std::vector<std::string> options;
        std::string failure; // empty: it connects
    } cases[] = {
        {"CA file, raw", raw, {"--ca", tls.certificate.string()}, {}},
        {"fingerprint, telnet", telnet, {"--fingerprint", tls.fingerprint}, {}},
        {"another CA",
         raw,
         {"--ca", stranger.certificate.string()},
         rawAddress + ": the TLS certificate does not check against the CA file"},
        {"another fingerprint",
         raw,
         {"--fingerprint", stranger.fingerprint},
         rawAddress + ": the TLS certificate has changed: accepted was " + stranger.fingerprint + ", offered is " +
             tls.fingerprint + "; the connection was refused"},
        {"nothing to check against",
         raw,
         {},
         rawAddress + ": the TLS certificate is unknown (SHA-256 " + tls.fingerprint + "); it was not accepted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramResult r = panelAt(c.url, "info", "site.C16", c.options);
        if (c.failure.empty()) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out.substr(0, 7), "type 6\n");
        } else {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_NE(r.err.find(c.failure), std::string::npos) << r.err;
        }
    }
}

TEST_F(NetworkLink, ABadAddressIsAUsageError)
{
    makeSite("site.C16");
    const ProgramResult r = panelAt("tcp://127.0.0.1", "info", "site.C16");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--port tcp://127.0.0.1: the port is missing (HOST:PORT)"), std::string::npos) << r.err;
}

} // namespace
} // namespace kvt::test
