/*
 * Writes a site location and an event buffer to disk, reads them back and also unpacks the files
 * to pin down their bytes. The extension, in either case, selects one of two formats: .v16 holds a
 * deflated record that starts with a tag, .E16 holds deflated data with its bytes in reverse
 * order. Damaged records, wrong buffer sizes and unknown extensions must end in a FormatError. The
 * tests share a fixture that supplies a folder of their own and a patterned buffer.
 */
#include "database/EventFile.h"
#include "database/RawDeflate.h"
#include "util/FileIo.h"
#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kvt {
namespace {

namespace fs = std::filesystem;

class EventFileTest : public ::testing::Test {
protected:
    EventFileTest()
    {
        // The running test's name is part of the folder's, so different tests can run at once
        // without meeting. It is emptied first in case an interrupted run left files behind.
        folder = fs::temp_directory_path() /
                 ("kvt16-eventfile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Steps of 7, cut to a byte, run through all 256 values before repeating (index 37 gives
        // 259, stored as 3), so shifted or swapped data would show.
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<uint8_t>(i * 7);
    }
    ~EventFileTest() override { fs::remove_all(folder); }

    fs::path folder;
    std::array<uint8_t, kEventBufferBytes> buffer{};
};

TEST_F(EventFileTest, BothFormatsKeepLocationAndBuffer)
{
    for (const char* name : {"a.E16", "b.e16", "c.v16", "d.V16"}) {
        saveEventFile(folder / name, "Smith House", buffer);
        auto read = loadEventFile(folder / name);
        EXPECT_EQ(read.location, "Smith House") << name;
        EXPECT_EQ(read.buffer, buffer) << name;
    }
}

TEST_F(EventFileTest, ExchangeLayout)
{
    saveEventFile(folder / "x.v16", "AB", buffer);
    auto record = rawInflate(readWholeFile(folder / "x.v16"), 1 << 20);
    // Two tag bytes, "AB" with its closing zero, then the buffer: 2 + 3 + 1794 = 1799, with the
    // buffer starting at offset 5.
    ASSERT_EQ(record.size(), 2u + 3 + 1794);
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 5),
              (std::vector<uint8_t>{0xA5, 0x05, 'A', 'B', 0}));
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), record.begin() + 5));
}

TEST_F(EventFileTest, EventFileLayout)
{
    saveEventFile(folder / "e.E16", "AB", buffer);
    auto file = readWholeFile(folder / "e.E16");
    // The compressed bytes lie back to front on disk and must be turned round before they can be
    // inflated.
    std::reverse(file.begin(), file.end());
    auto plain = rawInflate(file, 1 << 20);
    ASSERT_EQ(plain.size(), 6u + 3 + 1794);
    EXPECT_EQ(std::vector<uint8_t>(plain.begin(), plain.begin() + 9),
              (std::vector<uint8_t>{0x02, 0x06, 0, 0, 0, 0, 'A', 'B', 0}));
}

TEST_F(EventFileTest, DamagedRecordsAreRefused)
{
    auto good = buildEventExchange("Loc", buffer);
    auto wrongTag = good;
    wrongTag[0] = 0xA6;
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
    };
    // For "Loc" the record begins A5 05 L o c 0. Its first four bytes stop after the o, so the
    // text has no end; one byte less at the back leaves the buffer short.
    const Case cases[] = {
        {"wrong tag", wrongTag},
        {"short buffer", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"location without end", std::vector<uint8_t>(good.begin(), good.begin() + 4)},
        {"empty", {}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(parseEventExchange(c.record), FormatError) << c.name;
    EXPECT_THROW(parseEventPayload(std::vector<uint8_t>(4097, 'x')), FormatError);
}

TEST_F(EventFileTest, WrongSizesAndNamesAreRefusedBeforeWriting)
{
    std::vector<uint8_t> shortBuffer(100);
    EXPECT_THROW(saveEventFile(folder / "s.E16", "x", shortBuffer), FormatError);
    EXPECT_THROW(saveEventFile(folder / "s.txt", "x", buffer), FormatError);
    // The size is checked before the file is created, so a refused save leaves nothing behind.
    EXPECT_FALSE(fs::exists(folder / "s.E16"));
    writeFileAtomically(folder / "junk.E16", std::vector<uint8_t>{1, 2, 3});
    EXPECT_THROW(loadEventFile(folder / "junk.E16"), FormatError);
}

} // namespace
} // namespace kvt
