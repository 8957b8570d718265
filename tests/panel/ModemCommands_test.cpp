// `kvt16 panel ...` through the simulated Hayes modem at 300 baud: few and small cases, as every
// byte takes 33 ms on this line.

#include "PanelFixture.h"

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
    // The modem was dialled, and hung up with the escape and ATH0.
    const std::string trace = read("sim.trc");
    EXPECT_NE(trace.find(" RX 41 54 44 54 35 35 35 31 32 33 34"), std::string::npos); // ATDT5551234
    EXPECT_NE(trace.find(" RX 41 54 48 30"), std::string::npos);                      // ATH0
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
