// `kvt16 sim` itself: its link and its refusals (its trace is seen in the panel commands' tests).

#include "PanelFixture.h"

#include "util/FileIo.h"

#include <signal.h>

namespace kvt::test {
namespace {

using SimCommand = PanelFixture;

// Each round starts its own simulator, so both signals are checked from the same fresh state and
// both must lead to exit code 0.
TEST_F(SimCommand, AStopSignalEndsItAndRemovesItsLink)
{
    for (int signal : {SIGTERM, SIGINT}) {
        startSim();
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
        // A search limited to position 0 gives 0 only if the target starts with `/dev/pts/`;
        // anything else gives npos.
        EXPECT_EQ(std::filesystem::read_symlink(folder / link).string().rfind("/dev/pts/", 0), 0u);
        EXPECT_EQ(sim->stop(signal), 0);
        // symlink_status looks at the link itself. A plain exists(path) follows it, and would call
        // a link left dangling by the ended simulator absent.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / link)));
    }
}

TEST_F(SimCommand, NeverReplacesAFile)
{
    writeFileAtomically(folder / link, std::vector<uint8_t>{'x'});
    const ProgramResult r = runProgram({"sim", "--link", link}, folder);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("exists and is not a symbolic link"), std::string::npos);
    EXPECT_EQ(read(link), "x");
}

TEST_F(SimCommand, RefusesMemoryOfTheWrongSize)
{
    // One byte short of the 1797 that the message below asks for.
    writeFileAtomically(folder / "short.bin", std::vector<uint8_t>(1796));
    const ProgramResult image = runProgram({"sim", "--link", link, "--image", "short.bin"}, folder);
    EXPECT_EQ(image.exitCode, 1);
    EXPECT_NE(image.err.find("1797 bytes, not 1796"), std::string::npos);
    const ProgramResult events = runProgram({"sim", "--link", link, "--events", "short.bin"}, folder);
    EXPECT_EQ(events.exitCode, 1);
    // A code of nine digits ends with 2, where a file of the wrong size ends with 1.
    EXPECT_EQ(runProgram({"sim", "--link", link, "--code", "123456789"}, folder).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / link)));
}

} // namespace
} // namespace kvt::test
