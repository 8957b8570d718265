/*
 * Checks the events command by building a panel event buffer in memory, saving it in several forms
 * and comparing the program's output character by character. The fixture packs two events into the
 * ring before each test, and the tests write that buffer to their own folder and run the program
 * there. Text and CSV output must agree on order and content whichever form the file has. Files
 * that hold no events must be refused with their name in the message.
 */
#include "ChildProgram.h"

#include "database/EventFile.h"
#include "util/FileIo.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

class EventCommandsTest : public ::testing::Test {
protected:
    EventCommandsTest()
    {
        folder = fs::temp_directory_path() /
                 ("kvt16-cli-events-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Two events; the ring's next slot is 2, so slot 1 is the newest.
        buffer[1] = 2;
        // Area B armed by user 7 at 08:30:10 on 5 Mar 2024.
        setRecord(0, {23, 2, 7}, 8 * 60 + 30, 10, 5, 3, 24);
        // "Zone 3 Tamper Activated" at 23:59:58 on 31 Dec 1999, with a comma-free text.
        setRecord(1, {5, 1, 3}, 23 * 60 + 59, 58, 31, 12, 99);
    }
    ~EventCommandsTest() override { fs::remove_all(folder); }

    // The year is given in two digits: 24 is shown as 2024 and 99 as 1999. Seconds are stored
    // halved, so an odd second would come back one lower.
    void setRecord(size_t slot, std::array<uint8_t, 3> codeAreaItem, unsigned minutes, unsigned seconds, unsigned day,
                   unsigned month, unsigned year)
    {
        // Records of seven bytes follow the two leading bytes, so slot 1 starts at byte 9.
        uint8_t* r = buffer.data() + 2 + 7 * slot;
        r[0] = codeAreaItem[0];
        r[1] = codeAreaItem[1];
        r[2] = codeAreaItem[2];
        // Minutes since midnight sit above five bits of half seconds: 08:30:10 gives 510 << 5 | 5
        // = 0x3FC5, stored low byte first as C5 3F.
        const unsigned time = minutes << 5 | seconds / 2;
        // Five bits of day, four of month, then the year: 5 Mar 24 gives 0x3065, stored as 65 30.
        const unsigned date = year << 9 | month << 5 | day;
        r[3] = static_cast<uint8_t>(time);
        r[4] = static_cast<uint8_t>(time >> 8);
        r[5] = static_cast<uint8_t>(date);
        r[6] = static_cast<uint8_t>(date >> 8);
    }

    fs::path folder;
    // Zero-filled, and the expected listings show that slots left at zero are not printed as
    // events.
    std::array<uint8_t, kEventBufferBytes> buffer{};
};

TEST_F(EventCommandsTest, ShowsEveryFormNewestFirst)
{
    saveEventFile(folder / "site.E16", "Smith House", buffer);
    saveEventFile(folder / "site.v16", "Smith House", buffer);
    writeFileAtomically(folder / "raw.bin", buffer);
    const std::string events = "1\t31 Dec 1999\t23:59:58\tZone 3 Tamper Activated\n"
                               "2\t05 Mar 2024\t08:30:10\tArea B Armed by User 7\n";
    for (const char* name : {"site.E16", "site.v16"}) {
        auto shown = runProgram({"events", "show", name}, folder);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.out, "Smith House\n" + events) << name;
    }
    auto raw = runProgram({"events", "show", "raw.bin"}, folder);
    // A bare buffer has no site name, so a fixed title takes its place.
    EXPECT_EQ(raw.out, "16 Zone Panel Events\n" + events);

    auto csv = runProgram({"events", "show", "site.E16", "--csv"}, folder);
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // CSV leaves out the title line, writes ISO dates and ends its lines with CR LF.
    EXPECT_EQ(csv.out, "n,date,time,code,area,item,text\r\n"
                       "1,1999-12-31,23:59:58,5,1,3,Zone 3 Tamper Activated\r\n"
                       "2,2024-03-05,08:30:10,23,2,7,Area B Armed by User 7\r\n");
}

TEST_F(EventCommandsTest, RefusesWhatIsNotAnEventFile)
{
    writeFileAtomically(folder / "short.bin", std::vector<uint8_t>(100));
    writeFileAtomically(folder / "junk.E16", std::vector<uint8_t>{1, 2, 3});
    // The last two names do not exist; damaged and absent files alike give exit code 1 and a
    // message that starts with the name.
    for (const char* name : {"short.bin", "junk.E16", "missing.v16", "site.txt"}) {
        auto shown = runProgram({"events", "show", name}, folder);
        EXPECT_EQ(shown.exitCode, 1) << name;
        EXPECT_EQ(shown.err.rfind(std::string("kvt16: ") + name, 0), 0u) << shown.err;
    }
    // A missing argument is a usage error, 2, as opposed to 1 for a file that cannot be used.
    EXPECT_EQ(runProgram({"events", "show"}, folder).exitCode, 2);
}

} // namespace
} // namespace kvt::test
