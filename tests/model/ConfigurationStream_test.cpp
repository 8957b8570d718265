/*
 * Pins the byte format of a site's configuration: known details and a default panel are written,
 * compared with expected bytes and read back into fresh objects. The stream holds a version word,
 * block checks, a security code, two zero-terminated texts, records of fixed total size and then
 * the notes up to the end; the payload is the same without the version word. Writing also acts on
 * the panel, as it clears the change marks and, if asked, turns the current values into the
 * defaults. A stream that is refused must leave both targets as they were.
 */
#include "model/ConfigurationStream.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

class ConfigurationStreamTest : public ::testing::Test {
protected:
    // The two bytes of each block check differ, so a swapped byte order cannot go unnoticed.
    ConfigurationStreamTest()
    {
        panel.SetAllDefaults(true);
        site.blockChecks = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0102};
        site.securityCode = 12345678;
        site.location = "Smith";
        site.phone = "0W99";
    }

    // The first count bytes; count must not exceed the size, as nothing checks it.
    static std::vector<uint8_t> head(const std::vector<uint8_t>& bytes, size_t count)
    {
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(count));
    }

    SiteDetails site;
    PanelDefinition panel;
};

TEST_F(ConfigurationStreamTest, ByteLayout)
{
    panel.misc.notes() = {"first", "second"};
    auto bytes = writeConfiguration(site, panel, false);
    const std::vector<uint8_t> expectedHead{0x02, 0x06,                                                 // version
                                            0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 0xF0, 0xDE, 0x02, 0x01, // block checks
                                            0x4E, 0x61, 0xBC, 0x00,                                     // 12345678
                                            'S',  'm',  'i',  't',  'h',  0,    '0',  'W',  '9',  '9',  0};
    EXPECT_EQ(head(bytes, expectedHead.size()), expectedHead);
    const std::string notes = "first\r\nsecond\r\n";
    // 2 version bytes, 10 for block checks, 4 for the code, 6 for "Smith" and 5 for "0W99" with
    // their zeros make 27. Adding 18596 for the records and 15 for the notes gives 18638.
    ASSERT_EQ(bytes.size(), expectedHead.size() + 18596 + notes.size());
    EXPECT_EQ(std::string(bytes.end() - static_cast<long>(notes.size()), bytes.end()), notes);
    // The records begin with user 1; its code "739" sits at record offset 101.
    const size_t records = expectedHead.size();
    // Texts inside the records start with a length byte, here 3, unlike the zero-terminated
    // location and phone. In the whole stream this one begins at 27 + 101 = 128.
    EXPECT_EQ(head(std::vector<uint8_t>(bytes.begin() + records + 101, bytes.end()), 4),
              (std::vector<uint8_t>{3, '7', '3', '9'}));
}

TEST_F(ConfigurationStreamTest, PayloadHasNoVersionWord)
{
    auto whole = writeConfiguration(site, panel, false);
    auto payload = writeConfigurationPayload(site, panel, false);
    EXPECT_EQ(std::vector<uint8_t>(whole.begin() + 2, whole.end()), payload);
}

TEST_F(ConfigurationStreamTest, WriteThenReadReproducesTheSite)
{
    panel.zones.record(4).setNumber(ZoneRecord::EntryDelay, 45);
    // The empty line in the middle must survive, so the reader may not skip blank notes or stop at
    // one.
    panel.misc.notes() = {"gate code 1234", "", "dog"};
    auto bytes = writeConfiguration(site, panel, false);

    SiteDetails readSite;
    PanelDefinition readPanel;
    readConfiguration(bytes, readSite, readPanel);
    EXPECT_EQ(readSite, site);
    EXPECT_EQ(readPanel.zones.record(4).number(ZoneRecord::EntryDelay), 45u);
    EXPECT_EQ(readPanel.misc.notes(), panel.misc.notes());
    EXPECT_TRUE(readPanel.AllUnchanged());
    // Writing the copy again must give the same bytes, which covers all the fields not compared
    // one by one above.
    EXPECT_EQ(writeConfiguration(readSite, readPanel, false), bytes);
}

// Without the flag a save clears the change marks but leaves the default at 20; with it, the
// current 77 becomes the default. The Record taken by value still writes into the panel, otherwise
// 77 could not turn up there.
TEST_F(ConfigurationStreamTest, SavingWithTheDefaultsFlagSetsTheDefaults)
{
    Record zone = panel.zones.record(0);
    zone.setNumber(ZoneRecord::EntryDelay, 77);
    writeConfiguration(site, panel, false);
    EXPECT_EQ(panel.zones.defaultsRecord(0).number(ZoneRecord::EntryDelay), 20u);
    EXPECT_TRUE(panel.AllUnchanged());
    writeConfiguration(site, panel, true);
    EXPECT_EQ(panel.zones.defaultsRecord(0).number(ZoneRecord::EntryDelay), 77u);
}

TEST_F(ConfigurationStreamTest, RefusedStreamsChangeNothing)
{
    const auto good = writeConfiguration(site, panel, false);
    auto swappedVersion = good;
    // The good stream starts 02 06; swapped to 06 02 it reads as 0x0206, low byte first.
    std::swap(swappedVersion[0], swappedVersion[1]);
    // The fixture has no notes, so the 100 missing bytes are taken from the records.
    auto shortRecords = std::vector<uint8_t>(good.begin(), good.end() - 100);
    // 16 fixed bytes and then "Smit": the data ends inside the location, before its zero.
    auto unterminated = std::vector<uint8_t>(good.begin(), good.begin() + 20);
    std::vector<uint8_t> longLocation = head(good, 16);
    longLocation.insert(longLocation.end(), 4096, 'x');
    longLocation.push_back(0);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool badVersion;
    };
    const Case cases[] = {
        {"version 0x0206", swappedVersion, true},
        {"empty", {}, false},
        {"short records", shortRecords, false},
        {"location without terminator", unterminated, false},
        {"location of 4096 characters", longLocation, false},
    };
    for (const Case& c : cases) {
        SiteDetails readSite;
        // The marks "kept" and 99 differ from what the streams hold, so a reader that fills its
        // targets before the whole stream has been checked would be caught.
        readSite.location = "kept";
        PanelDefinition readPanel;
        readPanel.SetAllDefaults(true);
        readPanel.zones.record(0).setNumber(ZoneRecord::EntryDelay, 99);
        // Only a version that was read and does not fit gives Bad_Check. An empty stream has no
        // version to compare and counts as a format error.
        if (c.badVersion)
            EXPECT_THROW(readConfiguration(c.bytes, readSite, readPanel), Bad_Check) << c.name;
        else
            EXPECT_THROW(readConfiguration(c.bytes, readSite, readPanel), FormatError) << c.name;
        EXPECT_EQ(readSite.location, "kept") << c.name;
        EXPECT_EQ(readPanel.zones.record(0).number(ZoneRecord::EntryDelay), 99u) << c.name;
    }
}

TEST_F(ConfigurationStreamTest, IncompatibleVersionMessage)
{
    EXPECT_STREQ(Bad_Check().what(), "The Data File is NOT Compatible With this Version of the Program!");
}

TEST_F(ConfigurationStreamTest, PayloadMarkerIsSkipped)
{
    auto payload = writeConfigurationPayload(site, panel, false);
    auto marked = payload;
    const uint8_t marker[] = {'K', 'V', 'T', '1'};
    // Offset 10 lies right after the five block checks, where the security code would otherwise
    // begin.
    marked.insert(marked.begin() + 10, std::begin(marker), std::end(marker));

    for (const auto* bytes : {&payload, &marked}) {
        SiteDetails readSite;
        PanelDefinition readPanel;
        readConfigurationPayload(*bytes, readSite, readPanel);
        EXPECT_EQ(readSite, site);
    }
    // A code whose first bytes are "KV" but not "KVT" is read as the code.
    site.securityCode = 0x0058564B; // "KVX\0" little-endian
    auto near = writeConfigurationPayload(site, panel, false);
    SiteDetails readSite;
    PanelDefinition readPanel;
    readConfigurationPayload(near, readSite, readPanel);
    EXPECT_EQ(readSite.securityCode, site.securityCode);
}

TEST_F(ConfigurationStreamTest, NotesOfAnEmptySite)
{
    auto bytes = writeConfiguration(site, panel, false);
    // 16 fixed bytes, 6 and 5 for the two texts with their zeros, then the records; no notes means
    // no bytes at all, not even a line end.
    EXPECT_EQ(bytes.size(), 16u + 6 + 5 + 18596);
    SiteDetails readSite;
    PanelDefinition readPanel;
    // Old notes in the target must be replaced even when the stream brings none.
    readPanel.misc.notes() = {"old"};
    readConfiguration(bytes, readSite, readPanel);
    EXPECT_TRUE(readPanel.misc.notes().empty());
}

} // namespace
} // namespace kvt
