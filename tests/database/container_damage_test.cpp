// Damaged and hostile containers: each is refused with its reason, quickly, and nothing is
// written to the file.

#include "database/ECompoundFileError.h"

#include "ContainerTestImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace kvt {
namespace {

using namespace test;
using ::testing::HasSubstr;

// Root KVT16I; Configurations holding "one" (1 block) and "two" (2 blocks); root entry
// "default" (1 block).
struct GoodImage {
    Bytes image;
    std::size_t one, two, defaultEntry; // record offsets
    // Block numbers, not byte offsets; multiply by kBlock to reach the data.
    std::size_t oneStart, twoStart, defaultStart;

    // The order of the additions fixes the layout the damage cases count on: block 1 is the
    // directory, 2 the allocation table, 3 holds "one", 4 and 5 hold "two", 6 holds "default".
    // Random bytes hardly compress, so 700 of them need two blocks. Offsets are looked up once the
    // image is complete.
    GoodImage()
    {
        MemoryContainer container;
        container.file->AddFolder("Configurations");
        container.file->SetCurrentDirectory("Configurations");
        container.add("one", randomBytes(100, 1));
        container.add("two", randomBytes(700, 2));
        container.file->SetCurrentDirectory("\\");
        container.add("default", randomBytes(100, 3));
        image = container.image();
        one = recordOffset(image, "one");
        two = recordOffset(image, "two");
        defaultEntry = recordOffset(image, "default");
        oneStart = static_cast<std::size_t>(i32At(image, one + kStartAt));
        twoStart = static_cast<std::size_t>(i32At(image, two + kStartAt));
        defaultStart = static_cast<std::size_t>(i32At(image, defaultEntry + kStartAt));
    }

    // Byte offset of a block's entry in the table, which starts at block 2 with four bytes per
    // entry: the entry of block 5 lies 20 bytes into it. It covers just the first table block.
    static std::size_t tableAt(std::size_t block) { return 2 * kBlock + 4 * block; }
};

// Pins the layout behind the literal block numbers in the cases below. If the allocation order
// changes, this test fails first and explains why the others do.
TEST(DamagedContainer, TheGoodImageIsAsTheseTestsExpect)
{
    GoodImage good;
    EXPECT_EQ(good.image.size(), 7 * kBlock);
    EXPECT_EQ(good.oneStart, 3u);
    EXPECT_EQ(good.twoStart, 4u);
    EXPECT_EQ(good.defaultStart, 6u);
    EXPECT_EQ(tableEntry(good.image, 4), 5);
    EXPECT_NE(openCopy(good.image)->rootDir().Root()->findChild("default"), nullptr);
}

struct DamageCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<void(GoodImage&)> damage;
    const char* reason;
};

class DamagedContainer : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedContainer, IsRefusedWithItsReasonAndLeftAsItWas)
{
    GoodImage good;
    GetParam().damage(good);
    // Opens a copy that shares no storage with good.image, so the comparison at the end detects
    // any byte written during the failed open.
    std::shared_ptr<Bytes> file = std::make_shared<Bytes>(good.image);
    TAbCompoundFile container("", "", 512);
    try {
        container.Open(std::make_unique<MemoryFile>(file));
        FAIL() << "a damaged container was opened";
    } catch (const ECompoundFileError& error) {
        EXPECT_EQ(error.fault(), CompoundFileFault::InvalidFile);
        EXPECT_EQ(error.text(), "Invalid compound file");
        EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
    }
    EXPECT_EQ(*file, good.image);
    EXPECT_FALSE(container.isBound());
}

void setTable(GoodImage& g, std::size_t block, std::int32_t value)
{
    setI32(g.image, GoodImage::tableAt(block), value);
}

// Each case starts from a fresh good image. With 512-byte blocks the one table block has 128
// entries: 999 has no entry there, while 100 has one but lies past the seven-block file, so the
// two reach different checks. Setting the entry of block 5 to 4 turns the chain of "two" into 4,
// 5, 4, and starting "two" at block 3 makes it overlap "one". The claim of 600 bytes is more than
// the single block of "one" can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedContainer,
    ::testing::Values(
        DamageCase{"signature", [](GoodImage& g) { g.image[0] = 'a'; }, "Invalid compound file"},
        DamageCase{"empty_file", [](GoodImage& g) { g.image.clear(); }, "Invalid compound file"},
        DamageCase{"shorter_than_the_signature", [](GoodImage& g) { g.image.resize(10); }, "Invalid compound file"},
        DamageCase{"other_block_size", [](GoodImage& g) { setI32(g.image, 80, 1024); }, "block size is 1024"},
        DamageCase{"truncated_table", [](GoodImage& g) { g.image.resize(2 * kBlock + 100); },
                   "block 2 lies beyond the end of the file"},
        DamageCase{"table_chain_loops",
                   [](GoodImage& g) {
                       // The chain becomes 2, 3, 3. Block 3 exists in the file, so the loop shows
                       // just by meeting a block for the second time.
                       setTable(g, 2, 3);
                       setTable(g, 3, 3);
                   },
                   "allocation table's chain runs in a loop"},
        DamageCase{"table_chain_negative", [](GoodImage& g) { setTable(g, 2, -7); }, "links block 2 to -7"},
        DamageCase{"table_chain_into_the_directory", [](GoodImage& g) { setTable(g, 2, 1); }, "links block 2 to 1"},
        DamageCase{"table_chain_past_the_file", [](GoodImage& g) { setTable(g, 2, 100); },
                   "block 100 lies beyond the end of the file"},
        DamageCase{"table_part_before_the_part_holding_its_entry",
                   [](GoodImage& g) {
                       // Growing the file to 300 blocks puts block 299 inside it, so the check for
                       // the file's end does not fire first. The entry of 299 would lie 4 * 299 =
                       // 1196 bytes into the table, beyond its first block, so the chain leads to
                       // a part whose own entry has not been read yet.
                       g.image.resize(300 * kBlock);
                       setTable(g, 2, 299);
                   },
                   "reaches block 299 before the part of the table that holds its entry"},
        DamageCase{"directory_chain_loops",
                   [](GoodImage& g) {
                       // Runs 1, 3, 3, the directory's counterpart of the looping table chain.
                       setTable(g, 1, 3);
                       setTable(g, 3, 3);
                   },
                   "directory's chain runs in a loop"},
        DamageCase{"directory_chain_out_of_range", [](GoodImage& g) { setTable(g, 1, 999); },
                   "directory's chain links block 1 to 999"},
        DamageCase{"directory_chain_past_the_file", [](GoodImage& g) { setTable(g, 1, 100); },
                   "block 100, beyond the end of the file"},
        DamageCase{"start_block_out_of_range", [](GoodImage& g) { setI32(g.image, g.one + kStartAt, 9999); },
                   "starts at block 9999"},
        DamageCase{"data_chain_loops", [](GoodImage& g) { setTable(g, 5, 4); }, "chain of \"two\" runs in a loop"},
        DamageCase{"data_chain_into_a_fixed_block", [](GoodImage& g) { setTable(g, 3, 1); }, "links block 3 to 1"},
        DamageCase{"data_chain_marked_free_midway", [](GoodImage& g) { setTable(g, 5, -2); }, "links block 5 to -2"},
        DamageCase{"data_chain_past_the_file", [](GoodImage& g) { setTable(g, 6, 100); },
                   "block 100, beyond the end of the file"},
        DamageCase{"data_bigger_than_its_chain", [](GoodImage& g) { setI32(g.image, g.one + kCompressedAt, 600); },
                   "claims 600 compressed bytes"},
        DamageCase{"negative_compressed_size", [](GoodImage& g) { setI32(g.image, g.one + kCompressedAt, -5); },
                   "negative compressed size"},
        DamageCase{"two_entries_share_blocks", [](GoodImage& g) { setI32(g.image, g.two + kStartAt, 3); },
                   "shares block 3"},
        DamageCase{"entry_over_the_table", [](GoodImage& g) { setI32(g.image, g.defaultEntry + kStartAt, 2); },
                   "shares block 2"},
        DamageCase{"unknown_entry_type", [](GoodImage& g) { setI32(g.image, g.one + kTypeAt, 7); },
                   "unknown entry type 7"},
        DamageCase{"two_children_of_one_name",
                   [](GoodImage& g) {
                       // Overwrites the name field at the start of the record of "two". It then
                       // differs from its neighbour "one" in case alone, which must still count as
                       // the same name.
                       const Bytes name = textField("ONE", 28);
                       std::copy(name.begin(), name.end(), g.image.begin() + static_cast<std::ptrdiff_t>(g.two));
                   },
                   "holds two entries named \"ONE\""},
        DamageCase{"two_records_of_one_number",
                   [](GoodImage& g) { setI32(g.image, g.two + kIdAt, i32At(g.image, g.one + kIdAt)); },
                   "two records are numbered 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedContainer, AFailedOpenKeepsTheFileThatWasOpen)
{
    MemoryContainer container;
    ASSERT_TRUE(container.add("kept", randomBytes(64)));
    GoodImage bad;
    setTable(bad, 2, 5000);
    // The container is already bound to a good file. Open must check the new one completely before
    // letting go of the old, or the entry read below would be lost.
    EXPECT_THROW(container.file->Open(std::make_unique<MemoryFile>(std::make_shared<Bytes>(bad.image))),
                 ECompoundFileError);
    EXPECT_TRUE(container.file->isBound());
    EXPECT_EQ(container.read("kept"), randomBytes(64));
}

TEST(DamagedContainer, DamagedDataIsReportedWhenTheEntryIsRead)
{
    GoodImage good;
    // In deflate, bits 1 and 2 of the first byte give the block type, and 0xFF sets both, which is
    // the reserved value. The chains and the directory stay intact, so opening succeeds and the
    // damage appears when this entry is unpacked.
    good.image[good.oneStart * kBlock] = 0xFF; // a reserved block type
    auto container = openCopy(good.image);
    container->SetCurrentDirectory("Configurations");
    Bytes data;
    try {
        container->OpenFile("one", data);
        FAIL() << "damaged data was read";
    } catch (const ECompoundFileError& error) {
        EXPECT_EQ(error.fault(), CompoundFileFault::InvalidFile);
        EXPECT_THAT(error.what(), HasSubstr("the data of \"one\" cannot be read"));
    }
    // One unreadable entry must not spoil the container: its neighbour is still read correctly,
    // into the same buffer.
    container->OpenFile("two", data);
    EXPECT_EQ(data, randomBytes(700, 2));
}

TEST(DamagedContainer, ARecordWhoseFolderIsMissingGoesWhereThePreviousOneWent)
{
    GoodImage good;
    // No record has the number 99. The record read before "two" is "one", which went into
    // Configurations, so "two" is expected there as well and the container still opens.
    setI32(good.image, good.two + kParentAt, 99);
    auto container = openCopy(good.image);
    container->SetCurrentDirectory("\\Configurations");
    Bytes data;
    container->OpenFile("two", data);
    EXPECT_EQ(data, randomBytes(700, 2));
}

TEST(DamagedContainer, AFreeDirectoryBlockLoadsAsAnEmptyTree)
{
    GoodImage good;
    // -2 marks a block as free. On the directory's first block this is accepted, unlike a link out
    // of range, and gives a container without a root, so code using Root() has to allow for null.
    setTable(good, 1, -2);
    auto container = openCopy(good.image);
    EXPECT_EQ(container->rootDir().Root(), nullptr);
    EXPECT_EQ(container->rootDir().Count(), 0u);
}

} // namespace
} // namespace kvt
