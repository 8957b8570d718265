// `kvt16 doctor` end to end: each verdict from a real fixture (a simulated panel, a pseudo-terminal
// nobody answers or another process holds, a loopback port nobody listens on) and the permission
// probe run as an unprivileged user.

#include "PanelFixture.h"

#include "platform/MachineLinkFacts.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pty.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace kvt::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::vector<std::string> stepsOf(const std::string& text)
{
    std::vector<std::string> steps;
    // A line opens with a four-character verdict and a space, so the step name runs from column 5
    // to the colon: in "FAIL device: ..." the colon is at 11, which gives 6 characters. This fits
    // the plain output, not --json.
    for (const auto& line : linesOf(text))
        steps.push_back(line.substr(5, line.find(':') - 5));
    return steps;
}

// A pseudo-terminal whose far end this test holds and never answers on.
struct SilentLine {
    SilentLine()
    {
        int slave = -1;
        char name[256] = {};
        // On failure device stays empty, which the tests check before they use it. The slave end
        // is closed so that this process does not itself count as a holder of the device.
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            ::close(slave);
            device = name;
        }
    }
    ~SilentLine()
    {
        if (master >= 0)
            ::close(master);
    }
    // Stays open for the object's lifetime, since the device is of use only while its master end
    // exists.
    int master = -1;
    std::string device;
};

class DoctorCommand : public PanelFixture {
protected:
    ProgramResult doctor(std::vector<std::string> more)
    {
        std::vector<std::string> args{"doctor"};
        args.insert(args.end(), more.begin(), more.end());
        // Running in the fixture's folder is what lets "./" + link and bare site names resolve.
        return runProgram(args, folder, std::chrono::seconds(60));
    }
};

TEST_F(DoctorCommand, APanelThatAnswersPassesEveryStep)
{
    // One site carries the simulated panel's code and the other does not, so the two runs differ
    // in the code step alone.
    makeSite("right.C16", {"securityCode=4711"});
    makeSite("wrong.C16", {"securityCode=1234"});
    startSim({"--code", "4711"});

    const ProgramResult plain = doctor({"--port", "./" + link});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(stepsOf(plain.out), (std::vector<std::string>{"device", "permission", "busy", "adapter", "panel"}));
    EXPECT_THAT(linesOf(plain.out).back(), StartsWith("ok   panel: type 6, version 6.20, answered in "));
    EXPECT_EQ(plain.err, "");

    const ProgramResult accepted = doctor({"--port", "./" + link, "--site", "right.C16", "--json"});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    const auto lines = linesOf(accepted.out);
    // Giving a site adds a sixth step, code, after the five of the plain run.
    ASSERT_EQ(lines.size(), 6U) << accepted.out;
    const auto code = nlohmann::json::parse(lines.back());
    EXPECT_EQ(code["step"], "code");
    EXPECT_EQ(code["ok"], true);
    EXPECT_EQ(nlohmann::json::parse(lines[4])["step"], "panel");

    const ProgramResult refused = doctor({"--port", "./" + link, "--site", "wrong.C16"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(linesOf(refused.out).back(), StartsWith("FAIL code: the site's security code is not accepted; "));
    // Standard error gets the bare reason, while the advice after the semicolon appears only in
    // the standard output line.
    EXPECT_EQ(refused.err, "kvt16: code: the site's security code is not accepted\n");
}

TEST_F(DoctorCommand, AMissingDeviceStopsAtTheFirstStep)
{
    const ProgramResult result = doctor({"--port", (folder / "ttyNONE").string()});
    EXPECT_EQ(result.exitCode, 1);
    // The first failure ends the run: the later steps print no line at all.
    EXPECT_EQ(stepsOf(result.out), std::vector<std::string>{"device"});
    EXPECT_THAT(result.out, StartsWith("FAIL device: "));
    EXPECT_THAT(result.err, StartsWith("kvt16: device: "));
}

TEST_F(DoctorCommand, ADeviceHeldByAnotherProcessNamesIt)
{
    SilentLine line;
    ASSERT_FALSE(line.device.empty());
    // The child reports through this pipe once it has tried to open the device, so the doctor
    // cannot start before the device is held.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // O_NOCTTY keeps the pseudo-terminal from becoming the child's controlling terminal. The
        // descriptor is never closed, and pause() keeps it open until the child is killed.
        const int fd = ::open(line.device.c_str(), O_RDWR | O_NOCTTY);
        const char byte = fd >= 0 ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // An 'n' means that the child could not open the device, and the busy step would have nothing
    // to find.
    ASSERT_EQ(byte, 'y');

    const ProgramResult result = doctor({"--port", line.device});
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(stepsOf(result.out), (std::vector<std::string>{"device", "permission", "busy"}));
    // The holder is a forked copy of this test, so the number to look for is the one fork()
    // returned.
    EXPECT_THAT(linesOf(result.out).back(), HasSubstr("(process " + std::to_string(holder) + ")"));
    EXPECT_THAT(linesOf(result.out).back(), HasSubstr("close that program"));
}

TEST_F(DoctorCommand, ASilentModemFailsWithinItsTimeLimit)
{
    // Only the master end is held here, so the device opens normally and the run gets as far as
    // the modem.
    SilentLine line;
    ASSERT_FALSE(line.device.empty());
    const auto began = std::chrono::steady_clock::now();
    const ProgramResult result = doctor({"--port", line.device, "--modem", "--phone", "123"});
    const auto took = std::chrono::steady_clock::now() - began;

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(linesOf(result.out).back(), StartsWith("FAIL modem: no answer to AT at 300 baud; "));
    // Far below the 60 s that doctor() allows, so the time limit tested is the program's own.
    EXPECT_LT(took, std::chrono::seconds(10));
}

TEST_F(DoctorCommand, ARefusedAddressFailsAtConnect)
{
    // A loopback port that was free a moment ago: nobody listens on it.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes bind() pick a free one; getsockname() then tells which. The
    // socket never listens, and it is closed before the doctor tries the port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    ::close(probe);

    const ProgramResult result = doctor({"--port", "tcp://127.0.0.1:" + std::to_string(port)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(stepsOf(result.out), (std::vector<std::string>{"resolve", "connect"}));
    EXPECT_EQ(linesOf(result.out).front(), "ok   resolve: 127.0.0.1 is 127.0.0.1");
    EXPECT_THAT(result.err, StartsWith("kvt16: connect: "));
}

// The permission probe as an unprivileged user (the tests may run as root, who may open anything):
// a forked child takes the identity of `nobody` and judges a pseudo-terminal this test owns.
TEST_F(DoctorCommand, AUserWithoutTheGroupIsToldWhichGroupGrantsIt)
{
    SilentLine line;
    ASSERT_FALSE(line.device.empty());
    // Owner and group may open the device and others may not, so a user outside the group is
    // refused.
    ASSERT_EQ(::chmod(line.device.c_str(), 0660), 0);
    const passwd* nobody = ::getpwnam("nobody");
    // The entry is needed only when root has an identity to drop; any other user goes on without
    // it.
    if (::geteuid() == 0 && nobody == nullptr)
        GTEST_SKIP() << "no user nobody to drop to";

    int verdict[2];
    ASSERT_EQ(::pipe(verdict), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(verdict[0]);
        // The groups go first and the user last: once setuid() has given up root, the other two
        // calls would be refused. Exit code 2 tells the parent that the change failed.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
            ::_exit(2);
        // Runs after the change of identity, so machineUser() describes nobody. The text goes back
        // through the pipe, and _exit() keeps the child from running on into the rest of the test
        // program.
        const auto facts = machineDeviceFacts(line.device);
        const std::string text = facts ? formatDoctorLine(permissionStep(line.device, *facts, machineUser())) : "none";
        (void)!::write(verdict[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(verdict[1]);
    std::string text;
    char buffer[512];
    // Ends when read() returns 0, which needs every write end closed; that is why the parent
    // closes its own copy first.
    for (ssize_t n; (n = ::read(verdict[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(verdict[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const auto facts = machineDeviceFacts(line.device);
    ASSERT_TRUE(facts);
    // Without root the child kept this user's identity, so the refusal expected below does not
    // apply. The probe itself has still run and exited normally.
    if (::geteuid() != 0)
        GTEST_SKIP() << "not root: this user owns the pseudo-terminal";
    // The group name is read from the device and not written out here, as it depends on the
    // machine.
    EXPECT_THAT(text, StartsWith("FAIL permission: nobody may not open " + line.device + "; the group " +
                                 facts->groupName + " may; add nobody to the group " + facts->groupName));
}

} // namespace
} // namespace kvt::test
