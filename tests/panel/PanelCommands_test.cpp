// `kvt16 panel ...` against `kvt16 sim` over a pseudo-terminal, direct at 9600 baud.

#include "PanelFixture.h"

#include "database/EventFile.h"
#include "logins/LoginTableStore.h"
#include "model/OutputRecord.h"
#include "sim/FactoryImage.h"
#include "sim/SampleEvents.h"
#include "util/Crc16.h"
#include "util/FileIo.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace kvt::test {
namespace {

using PanelCommands = PanelFixture;

// Used with regex_match, which must cover the whole text up to the newline, so a match also proves
// that nothing follows the clock line.
const std::regex kClockLine(R"(clock: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d\n)");

// Takes one CRC over each block's slice of the factory image, in the order of kBlocks, and prints
// them through the same formatter as checksOf. No site file or encoder takes part, so the expected
// text does not depend on the code that builds a site's image.
std::string factoryChecks()
{
    const ImageBytes image = factoryDefaultImage();
    BlockChecks checks{};
    for (size_t b = 0; b < image::kBlocks.size(); ++b)
        checks[b] = Crc16Block(std::span(image).subspan(image::kBlocks[b].offset, image::kBlocks[b].length));
    return formatBlockChecks(checks);
}

TEST_F(PanelCommands, InfoShowsThePanel)
{
    // The site's code and the simulator's must agree for the output to say accepted.
    makeSite("site.C16", {"securityCode=12345678"});
    startSim({"--code", "12345678", "--trace", "sim.trc"});
    const ProgramResult r = panel("info", "site.C16");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string head = "type 6\nversion 6.20\nchecks: " + factoryChecks() + "\ncode: accepted\n";
    // The clock varies from run to run, so the fixed part is compared first. This has to be an
    // ASSERT: the next substr starts at head.size() and would throw on shorter output.
    ASSERT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_TRUE(std::regex_match(r.out.substr(head.size()), kClockLine)) << r.out;
    EXPECT_NE(r.err.find("Connected"), std::string::npos);

    // The simulated panel's trace shows the frames both ways, but never the code's digits.
    const std::string trace = read("sim.trc");
    // RX and TX are seen from the panel: requests start 1B 6A, replies 1B A6. The third byte, 07,
    // counts the frame up to its last 00 and leaves out the two bytes after it; the newline in the
    // pattern pins the frame's end.
    EXPECT_NE(trace.find(" RX 1B 6A 07 56 00 00 00 D4 4F\n"), std::string::npos);
    EXPECT_NE(trace.find(" TX 1B A6 23 56"), std::string::npos);
    // Eight masked bytes show that a code of eight digits did go out. Without this, the next check
    // would also pass on a trace in which no code was sent.
    EXPECT_NE(trace.find("** ** ** ** ** ** ** **"), std::string::npos);
    EXPECT_EQ(trace.find("01 02 03 04 05 06 07 08"), std::string::npos);
}

TEST_F(PanelCommands, InfoShowsACodeThatIsNotAccepted)
{
    makeSite("site.C16");
    startSim({"--code", "1234", "--version", "612"});
    const ProgramResult r = panel("info", "site.C16");
    // A refused code is a result for info, not a failure: it still exits with 0, while read exits
    // with 1 in the next test.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("version 6.12\n"), std::string::npos);
    EXPECT_NE(r.out.find("code: not accepted\n"), std::string::npos);
}

TEST_F(PanelCommands, NothingIsReadWithoutTheCode)
{
    makeSite("site.C16");
    startSim({"--code", "1234"});
    const ProgramResult r = panel("read", "site.C16", {"--out", "out.C16"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("kvt16: the panel did not accept the security code\n"), std::string::npos);
    // A refused read must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.C16"));
}

TEST_F(PanelCommands, AWriteIsReadBackInANewConnection)
{
    makeSite("changed.C16", {"Output_Class[1].StatusMessage=9", "Zone_Class[4].VoiceMessage=17"});
    // Lacks both assignments, so the 9 and the 17 found in back.C16 can only have come from the
    // panel. One simulator serves both runs and keeps what was written between them.
    makeSite("fresh.C16");
    startSim();
    const ProgramResult written = panel("write", "changed.C16");
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // The check values the panel reports after the write are those of the written site.
    EXPECT_EQ(written.out, "checks: " + checksOf("changed.C16") + "\n");

    const ProgramResult read = panel("read", "fresh.C16", {"--out", "back.C16"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    const auto back = loadSite("back.C16");
    EXPECT_EQ(back->panel.outputs.record(1).number(OutputRecord::StatusMessage), 9u);
    EXPECT_EQ(back->panel.zones.record(4).number(ZoneRecord::VoiceMessage), 17u);
}

TEST_F(PanelCommands, EventsComeBackAsThePanelHoldsThem)
{
    makeSite("site.C16");
    EventBuffer events = sampleEventBuffer({2023, 6, 1, 12, 0, 0});
    // Slots count from 0, so slot 7 is the eighth; the ring position is then set to 8, and the
    // command reports 8 events.
    writeEventRecord(events, 7, 98, 0, 3, {2023, 6, 1, 12, 30, 0});
    events[eventbuf::kRingPositionOffset] = 8;
    writeFileAtomically(folder / "ring.bin", events);
    startSim({"--events", "ring.bin"});
    const ProgramResult r = panel("events", "site.C16", {"--out", "got.E16"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "events: 8\n");
    const EventFileContents saved = loadEventFile(folder / "got.E16");
    EXPECT_EQ(saved.location, "16 Zone Panel Events");
    // Compares the whole saved buffer, not just the eight reported events.
    EXPECT_TRUE(std::equal(saved.buffer.begin(), saved.buffer.end(), events.begin()));
}

TEST_F(PanelCommands, ClearingTheEventsAsksThePanel)
{
    makeSite("site.C16");
    startSim({"--trace", "sim.trc"});
    const ProgramResult r = panel("clear-events", "site.C16");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "events cleared\n");
    const std::string trace = read("sim.trc");
    EXPECT_NE(trace.find(" RX 1B 6A 07 66 00 00 00"), std::string::npos);
    // The reply carries the request's command byte and zeros back, with A6 in place of 6A.
    EXPECT_NE(trace.find(" TX 1B A6 07 66 00 00 00"), std::string::npos);
}

TEST_F(PanelCommands, TheClockIsSetFromThisComputer)
{
    makeSite("site.C16");
    startSim({"--trace", "sim.trc"});
    const ProgramResult r = panel("clock", "site.C16", {"--set"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::regex_match(r.out, kClockLine)) << r.out;
    const std::time_t now = std::time(nullptr);
    char today[16];
    std::strftime(today, sizeof today, "%d/%m/%Y", std::localtime(&now));
    // "clock: " takes 7 characters and the date the next 10, as in "clock: 01/06/2023 12:30:00".
    EXPECT_EQ(r.out.substr(7, 10), today);
    // The clock command with its 14 bytes went out, and the clock was read back after it.
    const std::string trace = read("sim.trc");
    // Length 15 is hexadecimal for 21: the 7 bytes of a frame without data plus the 14 data bytes,
    // which 0E gives again.
    const size_t set = trace.find(" RX 1B 6A 15 72 00 00 0E");
    ASSERT_NE(set, std::string::npos);
    // Searching from the set command onwards keeps an earlier clock read from counting.
    EXPECT_NE(trace.find(" RX 1B 6A 07 52", set), std::string::npos);
}

TEST_F(PanelCommands, TheMonitorPrintsOneSnapshotALine)
{
    makeSite("site.C16");
    startSim();
    const ProgramResult r = panel("monitor", "site.C16", {"--count", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // Throws on a line that is not complete JSON, which fails the test.
        const auto snapshot = nlohmann::json::parse(line);
        EXPECT_EQ(snapshot["zones"].size(), 16u);
        EXPECT_EQ(snapshot["areas"].size(), 3u);
        EXPECT_TRUE(snapshot["batteryVoltage"].is_number());
        ++count;
    }
    // With no output the loop body never runs, so the number of lines needs its own check.
    EXPECT_EQ(count, 3);
}

TEST_F(PanelCommands, TheLineTraceIsWrittenInTheDataFolderNotTheCurrentOne)
{
    makeSite("site.C16");
    startSim();
    std::filesystem::create_directories(folder / "data");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(folder / "data" / "trace").put('\n');
    const ProgramResult r = panel("info", "site.C16", {"--data", "data"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "KVT16.TRC"));
    const std::string trace = read("data/KVT16.TRC");
    EXPECT_NE(trace.find(" TX 1B"), std::string::npos) << trace;
}

TEST_F(PanelCommands, ARefusedLoginIsToldOnlyTheRightsItLacks)
{
    makeSite("site.C16");
    // The first start's login, then a clerk who may connect but not write.
    ASSERT_EQ(runProgram({"db", "ls"}, folder).exitCode, 0);
    {
        // The inner scope closes the database before the program under test opens it.
        auto database = CustomerDatabase::open(folder / CustomerDatabase::kFileName, {});
        LoadedLoginTable logins = loadLoginTable(*database, {"Security", "kvt16i"}, DefaultLogin{});
        OperatorLogin clerk;
        clerk.name = "clerk";
        // Must be the hash of the password put in KVT16_PASSWORD below, or the login itself would
        // fail before the rights are looked at.
        clerk.passwordHash = Crc16Text("pw");
        clerk.Rights[indexOf(Right::InitiateCommunications)] = 1;
        logins.table.append(clerk);
        saveLoginTable(*database, logins.table);
    }
    ::setenv("KVT16_PASSWORD", "pw", 1);
    // Calls runProgram directly because panel() always logs in as VIZUZ.
    const ProgramResult r =
        runProgram({"panel", "write", "--port", "./" + link, "--site", "site.C16", "--login", "clerk"}, folder);
    EXPECT_EQ(r.exitCode, 1);
    // The whole error text is compared. No simulator runs here, so an attempt to open the port
    // would have shown up as a different message.
    EXPECT_EQ(r.err, "kvt16: the login clerk does not hold right 1 \"Upload TO Panel\"\n");
}

TEST_F(PanelCommands, ANonexistentPortFails)
{
    // startSim is left out on purpose: the link is never created.
    makeSite("site.C16");
    const ProgramResult r = panel("info", "site.C16");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("kvt16: Cannot open ./" + link), std::string::npos) << r.err;
}

TEST_F(PanelCommands, WrongUsageIsRefusedBeforeAnythingIsOpened)
{
    makeSite("site.C16");
    struct Case {
        std::vector<std::string> args;
    };
    // In order: a count of zero, clock without --set, read without --out, an events file not named
    // .E16, no port, a phone number without --modem, and an unknown command. With no simulator
    // running, getting as far as the port would give exit code 1 instead of 2.
    for (const Case& c : {Case{{"panel", "monitor", "--count", "0", "--port", "./" + link, "--site", "site.C16"}},
                          Case{{"panel", "clock", "--port", "./" + link, "--site", "site.C16"}},
                          Case{{"panel", "read", "--port", "./" + link, "--site", "site.C16"}},
                          Case{{"panel", "events", "--out", "x.txt", "--port", "./" + link, "--site", "site.C16"}},
                          Case{{"panel", "info", "--site", "site.C16"}},
                          Case{{"panel", "info", "--phone", "1", "--port", "./" + link, "--site", "site.C16"}},
                          Case{{"panel", "dance"}}}) {
        const ProgramResult r = runProgram(c.args, folder);
        EXPECT_EQ(r.exitCode, 2) << c.args[1] << ": " << r.err;
    }
    EXPECT_EQ(runProgram({"panel", "--help"}, folder).exitCode, 0);
}

} // namespace
} // namespace kvt::test
