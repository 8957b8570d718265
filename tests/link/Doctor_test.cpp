// The link doctor's rules and checks on fakes: the permission rule on stat data, the verdict
// texts, the run's order, and the loopback and modem checks on a port in memory.

#include "FakeModem.h"
#include "FakeSerialPort.h"

#include "link/DoctorRun.h"
#include "link/DoctorVerdicts.h"
#include "link/LoopbackCheck.h"
#include "link/ModemCheck.h"

#include <gtest/gtest.h>

#include <optional>

namespace kvt {
namespace {

using testing::FakeModem;
using testing::FakeSerialPort;

constexpr uint32_t kDialout = 20;

// A device owned by root and the dialout group; the mode is given in octal, as chmod takes it. The
// leading flag is false for the /tmp/file entry that deviceStep rejects further down.
DeviceFacts ttyOwnedByRoot(uint32_t mode) { return {true, mode, 0, kDialout, "dialout"}; }

// One set of bits decides, that of the first class that fits the user: owner, then group, then
// others. With mode 0066 and user 1000 as owner, the owner digit 0 refuses even though the group
// and others digits would grant access. Both read and write are required, so a member facing 0640
// gets the 4 without the 2 and is refused. User 0 passes with no bits set.
TEST(DoctorPermission, FollowsTheOwnerThenGroupThenOthersRule)
{
    struct Case {
        const char* name;
        DeviceFacts device;
        UserFacts user;
        bool may;
    };
    const UserFacts technician{1000, {1000}, "tech"};
    const UserFacts member{1000, {1000, kDialout}, "tech"};
    const Case cases[] = {
        {"superuser, no bits", ttyOwnedByRoot(0000), {0, {0}, "root"}, true},
        {"group member, group rw", ttyOwnedByRoot(0660), member, true},
        {"not a member, group rw", ttyOwnedByRoot(0660), technician, false},
        {"member, group read only", ttyOwnedByRoot(0640), member, false},
        {"anyone, others rw", ttyOwnedByRoot(0666), technician, true},
        {"owner without owner bits", {true, 0066, 1000, kDialout, "dialout"}, member, false},
        {"owner with owner bits", {true, 0600, 1000, kDialout, "dialout"}, technician, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mayOpenForReadWrite(c.device, c.user), c.may) << c.name;
}

TEST(DoctorPermission, NamesTheGroupThatGrantsAccess)
{
    const DoctorStep denied = permissionStep("/dev/ttyUSB0", ttyOwnedByRoot(0660), {1000, {1000}, "tech"});
    EXPECT_FALSE(denied.ok);
    EXPECT_EQ(formatDoctorLine(denied), "FAIL permission: tech may not open /dev/ttyUSB0; the group dialout may; add "
                                        "tech to the group dialout (usermod -aG dialout tech), then log in again");

    // Mode 0600 gives the group nothing, so joining it would not help and the advice must not
    // suggest usermod.
    const DoctorStep noGroup = permissionStep("/dev/ttyS0", ttyOwnedByRoot(0600), {1000, {1000}, "tech"});
    EXPECT_FALSE(noGroup.ok);
    EXPECT_EQ(noGroup.advice.find("usermod"), std::string::npos);

    EXPECT_EQ(formatDoctorLine(permissionStep("/dev/ttyS0", ttyOwnedByRoot(0660), {1000, {1000, kDialout}, "tech"})),
              "ok   permission: tech may open /dev/ttyS0");
}

TEST(DoctorVerdicts, DeviceBusyAndPanelTexts)
{
    EXPECT_EQ(formatDoctorLine(deviceStep("/dev/ttyUSB9", std::nullopt)),
              "FAIL device: /dev/ttyUSB9 does not exist; check the cable and the adapter, and choose the port the "
              "adapter appears as");
    EXPECT_FALSE(deviceStep("/tmp/file", DeviceFacts{false, 0644, 0, 0, ""}).ok);

    const PortHolder holders[] = {{4242, "minicom"}, {4343, "kvt16i"}};
    EXPECT_EQ(formatDoctorLine(busyStep("/dev/ttyUSB0", holders)),
              "FAIL busy: /dev/ttyUSB0 is held by minicom (process 4242), kvt16i (process 4343); close that program, "
              "then try again");
    EXPECT_TRUE(busyStep("/dev/ttyUSB0", {}).ok);

    EXPECT_EQ(formatDoctorLine(panelStep(PanelAnswer{6, "6.20", 330})),
              "ok   panel: type 6, version 6.20, answered in 330 ms");
    EXPECT_FALSE(panelStep(PanelAnswer{5, "5.10", 330}).ok);
    EXPECT_EQ(panelStep(std::nullopt, "the panel did not answer").detail, "the panel did not answer");
    EXPECT_FALSE(codeStep(false).ok);
}

TEST(DoctorVerdicts, NetworkFailuresBelongToTheirStep)
{
    // Pairs a failure kind with the doctor step that has to report it. A connection closed at once
    // counts as busy, like an explicit port-in-use message, rather than as a connect failure.
    const std::pair<NetworkFailure, const char*> cases[] = {
        {NetworkFailure::NameNotResolved, "resolve"},
        {NetworkFailure::Refused, "connect"},
        {NetworkFailure::TimedOut, "connect"},
        {NetworkFailure::ClosedAtOnce, "busy"},
        {NetworkFailure::PortInUse, "busy"},
        {NetworkFailure::NoComPortControl, "rfc2217"},
        {NetworkFailure::CertificateChanged, "tls"},
        {NetworkFailure::TlsFailed, "tls"},
        {NetworkFailure::Lost, "connect"},
    };
    for (const auto& [kind, step] : cases) {
        NetworkFailureReport report;
        report.kind = kind;
        report.address = "127.0.0.1:4001";
        const DoctorStep verdict = networkFailureStep(report);
        EXPECT_EQ(verdict.step, step) << static_cast<int>(kind);
        EXPECT_FALSE(verdict.ok);
        EXPECT_FALSE(verdict.advice.empty());
    }
}

// Builds a check that finishes inside its own start call, without needing a tick. The steps are
// copied into the closure, but starts is a plain pointer, so the counter must outlive the run.
DoctorRun::Check answering(std::vector<DoctorStep> steps, int* starts)
{
    return {[steps, starts](DoctorRun::Done done) {
                ++*starts;
                done(steps);
            },
            {}};
}

TEST(DoctorRunOrder, StopsAfterTheFirstFailedStep)
{
    DoctorRun run;
    int firstStarts = 0;
    int lastStarts = 0;
    // One check may deliver several steps. The failed permission step ends the run, so the busy
    // step behind it is not shown although it is ok, and the panel check does not start.
    run.add(
        answering({{"device", true, "d", {}}, {"permission", false, "p", "a"}, {"busy", true, "b", {}}}, &firstStarts));
    run.add(answering({{"panel", true, "p", {}}}, &lastStarts));
    std::vector<std::string> shown;
    run.setStepHandler([&](const DoctorStep& step) { shown.push_back(step.step); });
    run.start();
    EXPECT_EQ(shown, (std::vector<std::string>{"device", "permission"}));
    EXPECT_EQ(lastStarts, 0);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.passed());
}

TEST(DoctorRunOrder, WaitsForACheckThatFinishesOnATickAndIgnoresALateAnswer)
{
    DoctorRun run;
    DoctorRun::Done pending;
    int ticks = 0;
    // Keeps the completion callback instead of calling it, so the check stays open until its third
    // tick and the test can call it again later.
    run.add({[&](DoctorRun::Done done) { pending = done; },
             [&] {
                 if (++ticks == 3)
                     pending({{"loopback", true, "back", {}}});
             }});
    int lastStarts = 0;
    run.add(answering({{"panel", true, "p", {}}}, &lastStarts));
    bool finished = false;
    run.setFinishedHandler([&] { finished = true; });
    run.start();
    run.tick();
    run.tick();
    EXPECT_FALSE(finished);
    run.tick();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(run.passed());
    EXPECT_EQ(lastStarts, 1);
    // A second answer through the old callback must change neither the verdict nor the list: the
    // run keeps its two steps.
    pending({{"loopback", false, "late", "x"}});
    EXPECT_TRUE(run.passed());
    EXPECT_EQ(run.steps().size(), 2U);
}

// Drives one check without a DoctorRun and returns its first step, or an empty optional when
// maxTicks runs out. A check that finishes in start skips the loop. The callback writes to a local
// variable, so the check must not call it after this function returns; steps must not be empty,
// since at(0) would throw.
std::optional<DoctorStep> runAlone(DoctorRun::Check check, const std::function<void(int)>& eachTick, int maxTicks)
{
    std::optional<DoctorStep> result;
    check.start([&](std::vector<DoctorStep> steps) { result = steps.at(0); });
    for (int now = 0; now < maxTicks && !result; ++now) {
        // The line moves before the check's own tick, so an answer due now arrives before that
        // tick runs. Delivery may finish the check, hence the second look at result.
        eachTick(now);
        if (!result && check.tick)
            check.tick();
    }
    return result;
}

TEST(DoctorLoopback, PlugEchoSilenceAndNoise)
{
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> line; // what comes back for what was written
        bool ok;
        const char* detail;
    };
    // The count in the detail is the length of the matching start. The line feed replaces byte 9
    // of 14, counting from 0, so bytes 0 to 8 match and the answer is 9, although the four bytes
    // after it are also right.
    const Case cases[] = {
        {"plug fitted", [](const std::string& sent) { return sent; }, true, "14 bytes sent came back"},
        {"nothing fitted", [](const std::string&) { return std::string(); }, false, "0 of 14 bytes came back"},
        {"carriage return turned into a line feed",
         [](const std::string& sent) {
             std::string back = sent;
             back[9] = '\n';
             return back;
         },
         false, "9 of 14 bytes came back"},
    };
    for (const auto& c : cases) {
        FakeSerialPort port;
        LoopbackCheck loopback(port, "/dev/ttyUSB0");
        size_t echoed = 0;
        const auto step = runAlone(
            loopback.check(),
            [&](int) {
                const auto texts = port.writtenTexts();
                for (; echoed < texts.size(); ++echoed)
                    port.deliver(c.line(texts[echoed]));
            },
            100);
        ASSERT_TRUE(step) << c.name;
        EXPECT_EQ(step->ok, c.ok) << c.name;
        EXPECT_EQ(step->detail, c.detail) << c.name;
        EXPECT_EQ(port.openedBaud, 9600);
        EXPECT_FALSE(port.isOpen()) << c.name;
    }
}

TEST(DoctorLoopback, APortThatCannotOpenFailsAtOnce)
{
    FakeSerialPort port;
    port.failOpen = "Permission denied";
    LoopbackCheck loopback(port, "/dev/ttyUSB0");
    // One tick is allowed, so a check that waited out a timeout after the failed open would leave
    // step empty.
    const auto step = runAlone(
        loopback.check(), [](int) {}, 1);
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->ok);
    EXPECT_NE(step->detail.find("Permission denied"), std::string::npos);
}

// Joins the two fakes: what the check writes to the port goes to the modem, and the modem's due
// answers come back through the port's receive handler.
struct ModemOnPort {
    FakeSerialPort port;
    FakeModem modem;
    size_t passed = 0;

    void pump(int now)
    {
        // A reference is enough here: the modem just schedules its answers, so written does not
        // grow inside the loop. Delivery comes after it and may trigger new writes, which the next
        // pump picks up through passed.
        const auto& written = port.written;
        for (; passed < written.size(); ++passed)
            modem.write(written[passed], now);
        if (const std::string answer = modem.due(now); !answer.empty())
            port.deliver(answer);
    }
};

TEST(DoctorModem, AnswersIdentifiesAndTakesTheConfiguration)
{
    ModemOnPort line;
    // ATS10=200 has no script of its own. It begins with AT, so this entry answers it too, and its
    // single OK repeats.
    line.modem.script("AT", {"OK"});
    line.modem.script("ATI", {"Pocket Modem 336\r\nOK"});
    ModemInfo info = defaultModemInfo();
    ModemCheck modem(line.port, "/dev/ttyS0", info);
    const auto step = runAlone(
        modem.check(), [&](int now) { line.pump(now); }, 500);
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->ok) << step->detail;
    EXPECT_EQ(step->detail, "answers AT; ATI: Pocket Modem 336; configuration taken; 300 8N1");
    EXPECT_EQ(line.port.openedBaud, 300);
    EXPECT_EQ(line.modem.sentTexts(), (std::vector<std::string>{"AT\r", "ATI\r", "ATS10=200\r"}));
}

TEST(DoctorModem, SilenceAndARefusedConfigurationEachSayWhatToDo)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> script;
        const char* detail;
    };
    // With no script the modem stays silent. In the second row ATI falls back to the AT entry and
    // gets OK, while ATS10 is the longer match for the configuration line and draws the ERROR.
    const Case cases[] = {
        {"switched off", {}, "no answer to AT at 300 baud"},
        {"refuses the configuration",
         {{"AT", "OK"}, {"ATS10", "ERROR"}},
         "the modem refused the configuration string ATS10=200^M (ERROR)"},
    };
    for (const auto& c : cases) {
        ModemOnPort line;
        for (const auto& [prefix, answer] : c.script)
            line.modem.script(prefix, {answer});
        ModemCheck modem(line.port, "/dev/ttyS0", defaultModemInfo());
        int ticks = 0;
        const auto step = runAlone(
            modem.check(),
            [&](int now) {
                ticks = now;
                line.pump(now);
            },
            1000);
        ASSERT_TRUE(step) << c.name;
        EXPECT_FALSE(step->ok) << c.name;
        EXPECT_EQ(step->detail, c.detail) << c.name;
        EXPECT_FALSE(step->advice.empty()) << c.name;
        EXPECT_LE(ticks, 3 * ModemCheck::kAnswerTicks) << c.name; // bounded, not for ever
        EXPECT_FALSE(line.port.isOpen()) << c.name;
    }
}

} // namespace
} // namespace kvt
