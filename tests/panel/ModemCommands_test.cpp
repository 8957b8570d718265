// `kvt16 panel ...` through the simulated Hayes modem at 300 baud: few and small cases, as every
// byte takes 33 ms on this line.

#include "PanelFixture.h"

#include <sys/resource.h>

#include <chrono>

namespace kvt::test {
namespace {

using ModemCommands = PanelFixture;

TEST_F(ModemCommands, InfoDialsIdentifiesAndHangsUp)
{
    makeSite("site.C16");
    startSim({"--modem", "--trace", "sim.trc"});
    const ProgramResult r = panel("info", "site.C16", {"--modem", "--phone", "5551234"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 20), "type 6\nversion 6.20\n");
    EXPECT_NE(r.out.find("code: accepted\n"), std::string::npos);
    for (const char* shown : {"Dialing 5551234", "On-Line", "Connected", "Off-Line"})
        EXPECT_NE(r.err.find(shown), std::string::npos) << shown << " in " << r.err;
    // The modem was dialled, and hung up with the escape and ATH0: the simulated modem takes the
    // escape only after a second of silence, as a Hayes modem does.
    const std::string trace = read("sim.trc");
    EXPECT_NE(trace.find(" RX 41 54 44 54 35 35 35 31 32 33 34"), std::string::npos); // ATDT5551234
    EXPECT_NE(trace.find(" RX 41 54 48 30"), std::string::npos);                      // ATH0
    EXPECT_EQ(r.err.find("the line was dropped"), std::string::npos) << r.err;
}

// CPU time of the child processes that have ended and been waited for.
std::chrono::milliseconds childCpuTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return std::chrono::milliseconds(t.tv_sec * 1000 + t.tv_usec / 1000); };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A modem that is switched off: "Modem Error!", and the dial ends with the reason after the
// initialisation's 5 s, without a dial command, not after eleven minutes of redialling.
TEST_F(ModemCommands, ADeafModemFailsWithinSeconds)
{
    makeSite("site.C16");
    startSim({"--modem", "--modem-fault", "deaf", "--trace", "sim.trc"});
    const auto start = std::chrono::steady_clock::now();
    const ProgramResult r = panel("info", "site.C16", {"--modem", "--phone", "5551234"});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("Modem Error!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("kvt16: dialling failed: the modem does not answer\n"), std::string::npos) << r.err;
    EXPECT_LT(took, std::chrono::seconds(10));
    const std::string trace = read("sim.trc");
    EXPECT_NE(trace.find(" RX 41 54 5A"), std::string::npos);          // ATZ went out
    EXPECT_EQ(trace.find(" RX 41 54 44"), std::string::npos) << trace; // ATD did not
}

// The simulated modem closes the line two seconds into the call, as a pulled-out adapter would:
// the program ends at once with the reason, and spends next to no processor time doing so
// (a read retried in a loop would burn a core until the 20 s link-lost timer).
TEST_F(ModemCommands, ALostLineEndsTheCommandWithoutBusyWaiting)
{
    makeSite("site.C16");
    startSim({"--modem", "--modem-fault", "drop"});
    const auto cpuBefore = childCpuTime();
    const auto start = std::chrono::steady_clock::now();
    const ProgramResult r = panel("info", "site.C16", {"--modem", "--phone", "5551234"});
    const auto took = std::chrono::steady_clock::now() - start;
    const auto cpu = childCpuTime() - cpuBefore;
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("kvt16: the serial device was lost\n"), std::string::npos) << r.err;
    // Dialling and two seconds of call, then the end: well within the link-lost timer's 20 s.
    EXPECT_LT(took, std::chrono::seconds(8));
    EXPECT_LT(cpu, std::chrono::milliseconds(1500)) << "the program used " << cpu.count() << " ms of CPU";
}

TEST_F(ModemCommands, ASmallWriteGoesThrough)
{
    // A change in the last block, the smallest: three writes of 32 bytes at most.
    makeSite("changed.C16", {"Zone_Class[4].VoiceMessage=17"});
    startSim({"--modem"});
    const ProgramResult r = panel("write", "changed.C16", {"--modem", "--phone", "5551234"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "checks: " + checksOf("changed.C16") + "\n");
}

} // namespace
} // namespace kvt::test
