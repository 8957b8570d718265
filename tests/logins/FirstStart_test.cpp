// The customer database as the first start in an empty folder leaves it, byte for byte: the
// system block, the directory with the three folders and the two root entries, the table, and
// the entries' data ("default" the factory configuration, "preferences" the default logins).

#include "../database/ContainerTestImage.h"
#include "../database/ScratchFolder.h"
#include "LoginTableBytes.h"

#include "logins/DatabaseStartup.h"
#include "logins/LoginPrompt.h"
#include "model/ConfigurationStream.h"
#include "util/Crc16.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace kvt::test {
namespace {

// Window bits of -15 mean raw deflate data, without zlib header or checksum. Z_FINISH asks for
// everything in one call, so the result must fit the 1 MiB buffer; a longer one would not return
// Z_STREAM_END. The const_cast is needed because next_in is a non-const pointer by default, though
// inflate does not write to its input.
Bytes inflateRaw(const Bytes& compressed)
{
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    Bytes out(1 << 20);
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Every test gets its own folder and its own first start, run in the constructor, and then
// examines the returned report, the filled panel or the file's bytes in image.
class FirstStart : public ::testing::Test {
protected:
    FirstStart()
    {
        // The fixed clock makes the times in the directory records predictable, so whole blocks
        // can be compared with kClockBytes in place.
        const StartupSettings settings{fixedClock(), "20261213-101500", {"Security", "kvt16i"}, DefaultLogin{}};
        started = startCustomerDatabase(folder / "kvt16i.cf", settings, site, panel);
        // The database is closed before the file is read, so image is what the start leaves behind
        // and not a file still in use.
        started.database->close();
        image = ScratchFolder::read(folder / "kvt16i.cf");
    }

    // The data of the entry whose record is at `at`, following its chain through the table.
    Bytes dataOf(std::size_t at) const
    {
        // The compressed length, not the chain's end mark, stops the loop, and the last block
        // gives only what is still due: 700 bytes are 512 from the first block and 188 from the
        // second.
        Bytes compressed;
        const auto total = static_cast<std::size_t>(i32At(image, at + kCompressedAt));
        for (std::int32_t block = i32At(image, at + kStartAt); compressed.size() < total;
             block = tableEntry(image, static_cast<std::size_t>(block))) {
            const Bytes part = blockOf(image, static_cast<std::size_t>(block));
            compressed.insert(compressed.end(), part.begin(),
                              part.begin() + static_cast<std::ptrdiff_t>(std::min(kBlock, total - compressed.size())));
        }
        return inflateRaw(compressed);
    }

    ScratchFolder folder;
    SiteDetails site;
    PanelDefinition panel;
    StartedDatabase started;
    Bytes image;
};

TEST_F(FirstStart, ReportsWhatItDid)
{
    EXPECT_EQ(started.opening.outcome, DatabaseOpenOutcome::Created);
    EXPECT_EQ(started.defaults, NewSiteSource::FactoryDefaults);
    // The new database holds no login table yet, so the default one has to be built, with its
    // single login.
    EXPECT_TRUE(started.logins.rebuilt);
    EXPECT_EQ(started.logins.table.size(), 1u);
    EXPECT_TRUE(panel.AllUnchanged());
}

TEST_F(FirstStart, SystemBlock)
{
    // The fields take 40 + 40 + 4 + 4 + 1 = 89 bytes, and zeros fill the block.
    const Bytes expected = concat({textField("AbCompoundFile", 40), textField("KVT16I", 40), le32(512),
                                   textField("3.1", 4), Bytes{0}, zeros(512 - 89)});
    EXPECT_EQ(blockOf(image, 0), expected);
}

TEST_F(FirstStart, DirectoryHoldsTheFoldersAndTheTwoEntriesInNameOrder)
{
    // Records are found by position: default is the third and preferences the sixth. Six records
    // and two empty ones fill the block. The name order ignores case, since by byte value default
    // would come after Events.
    const std::size_t defaultAt = kBlock + 2 * kRecord;
    const std::size_t preferencesAt = kBlock + 5 * kRecord;
    // Compressed lengths come from the image because they are up to zlib. Adding 511 rounds up to
    // whole blocks: 513 bytes take 2.
    const std::int32_t defaultBlocks = (i32At(image, defaultAt + kCompressedAt) + 511) / 512;
    // Blocks 0 to 2 are the system block, the directory and the table, so data begins at block 3.
    const std::int32_t preferencesStart = 3 + defaultBlocks;
    const Bytes expected = concat({
        folderRecord("KVT16I", 1, -1),
        folderRecord("Configurations", 2, 1),
        record("default", 3, 1, 1, 32, 3, kClockBytes, 18614, i32At(image, defaultAt + kCompressedAt)),
        folderRecord("Events", 4, 1),
        folderRecord("Languages", 5, 1),
        record("preferences", 6, 1, 1, 32, preferencesStart, kClockBytes, 348,
               i32At(image, preferencesAt + kCompressedAt)),
        zeros(2 * kRecord),
    });
    EXPECT_EQ(blockOf(image, 1), expected);
}

TEST_F(FirstStart, TableChainsTheEntriesAndNothingElse)
{
    const std::size_t defaultAt = kBlock + 2 * kRecord;
    const std::size_t preferencesAt = kBlock + 5 * kRecord;
    const std::int32_t defaultBlocks = (i32At(image, defaultAt + kCompressedAt) + 511) / 512;
    const std::int32_t preferencesBlocks = (i32At(image, preferencesAt + kCompressedAt) + 511) / 512;
    // One block holds 128 four-byte entries. Unused ones are -2, and -1 ends a chain, so the first
    // three blocks are chains of one.
    std::vector<std::int32_t> expected(128, -2);
    expected[0] = expected[1] = expected[2] = -1;
    std::int32_t block = 3;
    // Block runs on across both entries, as their data lies back to back. With a length of 3 from
    // block 3 the entries are 4, 5 and -1.
    for (const std::int32_t length : {defaultBlocks, preferencesBlocks}) {
        for (std::int32_t i = 0; i < length; ++i, ++block)
            expected[static_cast<std::size_t>(block)] = i + 1 < length ? block + 1 : -1;
    }
    Bytes table;
    for (const std::int32_t entry : expected) {
        const Bytes bytes = le32(entry);
        table.insert(table.end(), bytes.begin(), bytes.end());
    }
    EXPECT_EQ(blockOf(image, 2), table);
    // After the loop block is the number of blocks used, so the file must end right behind the
    // last one.
    EXPECT_EQ(image.size(), static_cast<std::size_t>(block) * kBlock);
}

TEST_F(FirstStart, DefaultHoldsTheFactoryConfiguration)
{
    const Bytes data = dataOf(kBlock + 2 * kRecord);
    // This must stop the test on a short result, as the next check reads 18 bytes: 2 + 10 + 4 + 2,
    // the version being 0x0602 with its low byte first.
    ASSERT_EQ(data.size(), 18614u);
    // Version 1538, five block checks 0, security code 0, empty location and phone number.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 18), concat({Bytes{0x02, 0x06}, zeros(10), zeros(4), Bytes{0, 0}}));
    PanelDefinition factory;
    factory.SetAllDefaults(true);
    EXPECT_EQ(data, writeConfiguration(SiteDetails{}, factory, false));
}

TEST_F(FirstStart, PreferencesHoldTheDefaultLogin) { EXPECT_EQ(dataOf(kBlock + 5 * kRecord), defaultTableBytes()); }

TEST_F(FirstStart, TheDefaultLoginLogsOnWhateverTheCaseAndBlanks)
{
    auto reopened = CustomerDatabase::open(folder / "kvt16i.cf", fixedClock());
    // The headings x and y differ from the stored ones; rebuilt being false shows that the table
    // came from the file.
    const LoadedLoginTable loaded = loadLoginTable(*reopened, {"x", "y"}, DefaultLogin{});
    EXPECT_FALSE(loaded.rebuilt);
    for (const auto& [name, password] : std::vector<std::pair<std::string, std::string>>{
             {"VIZUZ", "DUSK"}, {"vizuz", "dusk"}, {" ViZuZ ", "d u s k"}, {"vizuz", " DuSk "}}) {
        LoginPrompt prompt;
        EXPECT_EQ(prompt.submit(loaded.table, name, LoginPrompt::passwordFieldText(password)).outcome,
                  LoginOutcome::LoggedOn)
            << name << "/" << password;
    }
}

} // namespace
} // namespace kvt::test
