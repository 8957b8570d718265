// The container's bytes as stored: each expectation is written out here field by field.

#include "database/RawDeflate.h"

#include "ContainerTestImage.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

using namespace test;

// A table entry is four bytes, little-endian, and -2 marks a block that nothing uses. A 512-byte
// table block holds 128 entries, so the three used ones of a fresh container plus 125 from here
// fill it exactly.
Bytes freeEntries(std::size_t count)
{
    Bytes entries;
    for (std::size_t i = 0; i < count; ++i) {
        const Bytes entry = le32(-2);
        entries.insert(entries.end(), entry.begin(), entry.end());
    }
    return entries;
}

// Block 0 is the system block, block 1 the directory, block 2 the table. Each is a chain of one
// block, so entries 0 to 2 are all -1, the table's own block included.
TEST(ContainerLayout, AFreshContainerIsThreeBlocks)
{
    MemoryContainer container;
    // The fields come to 40 + 40 + 4 + 4 + 1 = 89 bytes, and 423 zeros fill the block to 512. The
    // bytes 00 02 00 00 are 512 in little-endian order.
    const Bytes systemBlock = concat({textField("AbCompoundFile", 40),
                                      textField("KVT16I", 40),
                                      {0x00, 0x02, 0x00, 0x00},
                                      {'3', '.', '1', 0x00},
                                      {0x00},
                                      zeros(423)});
    const Bytes directory = concat({folderRecord("KVT16I", 1, -1), zeros(448)});
    const Bytes table = concat({le32(-1), le32(-1), le32(-1), freeEntries(125)});

    ASSERT_EQ(container.image().size(), 3 * kBlock);
    EXPECT_EQ(blockOf(container.image(), 0), systemBlock);
    EXPECT_EQ(blockOf(container.image(), 1), directory);
    EXPECT_EQ(blockOf(container.image(), 2), table);
}

// The folders are added out of order, yet the ids 2, 3 and 4 follow the stored order, so they come
// from a record's position and not from when it was added. All three carry the root's id, 1, as
// parent.
TEST(ContainerLayout, FoldersAreStoredInNameOrderAfterTheirFolder)
{
    MemoryContainer container;
    container.file->AddFolder("Languages");
    container.file->AddFolder("Configurations");
    container.file->AddFolder("Events");

    const Bytes directory = concat({folderRecord("KVT16I", 1, -1), folderRecord("Configurations", 2, 1),
                                    folderRecord("Events", 3, 1), folderRecord("Languages", 4, 1), zeros(256)});
    ASSERT_EQ(container.image().size(), 3 * kBlock);
    EXPECT_EQ(blockOf(container.image(), 1), directory);
}

TEST(ContainerLayout, OrderIgnoresLetterCase)
{
    MemoryContainer container;
    // Byte order would put "Zeta" before "alpha".
    for (const char* name : {"Zeta", "alpha", "Mid"})
        container.file->AddFolder(name);
    // The directory starts at byte 512 with the root's record. Records are 64 bytes long, so the
    // three children start 64, 128 and 192 bytes further on.
    const Bytes& image = container.image();
    EXPECT_EQ(nameOfRecord(image, 512 + 64), "alpha");
    EXPECT_EQ(nameOfRecord(image, 512 + 128), "Mid");
    EXPECT_EQ(nameOfRecord(image, 512 + 192), "Zeta");
}

// B is added first but gets id 5, because A (2) and both of its children (3 and 4) are stored
// before it. A1 and A2 name 2 as their parent, so parent ids must be renumbered together with the
// ids they refer to.
TEST(ContainerLayout, PreOrderPutsEachSubtreeRightAfterItsFolder)
{
    MemoryContainer container;
    container.file->AddFolder("B");
    container.file->AddFolder("A");
    container.file->SetCurrentDirectory("A");
    container.file->AddFolder("A2");
    container.file->AddFolder("A1");
    const Bytes directory = concat({folderRecord("KVT16I", 1, -1), folderRecord("A", 2, 1), folderRecord("A1", 3, 2),
                                    folderRecord("A2", 4, 2), folderRecord("B", 5, 1), zeros(192)});
    EXPECT_EQ(blockOf(container.image(), 1), directory);
}

// Guards the rounding of sizes to blocks: 512 compressed bytes must take one block, not two. The
// data goes to block 3, whose entry ends the chain with -1, while entry 4 stays free and the image
// is four blocks long.
TEST(ContainerLayout, AnEntryOfExactlyOneBlockOfCompressedData)
{
    // Incompressible bytes grow a little when deflated; find the length that comes to 512.
    Bytes data;
    // The first fitting length ends the loop. If no length gives 512 bytes, the assertion below
    // stops the test before it can check the wrong case.
    for (std::size_t length = 480; length < 520 && data.empty(); ++length) {
        Bytes candidate = randomBytes(length);
        if (rawDeflate(candidate).size() == 512)
            data = std::move(candidate);
    }
    ASSERT_FALSE(data.empty());

    MemoryContainer container;
    ASSERT_TRUE(container.add("exact", data));
    const Bytes& image = container.image();
    const Bytes expected = record("exact", 2, 1, 1, 32, 3, kClockBytes, static_cast<std::int32_t>(data.size()), 512);
    EXPECT_EQ(slice(image, 512 + 64, 64), expected);
    EXPECT_EQ(image.size(), 4 * kBlock);
    EXPECT_EQ(tableEntry(image, 3), -1);
    EXPECT_EQ(tableEntry(image, 4), -2);
    EXPECT_EQ(container.read("exact"), data);
    EXPECT_EQ(slice(image, 3 * kBlock, kBlock), rawDeflate(data));

    auto reopened = openCopy(image);
    Bytes again;
    reopened->OpenFile("exact", again);
    EXPECT_EQ(again, data);
}

// The three entries take one block each: a in 3, b in 4, c in 5. Deleting b leaves a gap that is
// too small for d, so d's chain has to run around c, from 4 to 6, and the image grows by just one
// block.
TEST(ContainerLayout, FreedBlocksAreTakenAgainLowestFirst)
{
    MemoryContainer container;
    const Bytes small = randomBytes(100, 1);
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(container.add(name, small));
    EXPECT_EQ(i32At(container.image(), recordOffset(container.image(), "b") + kStartAt), 4);
    ASSERT_EQ(container.image().size(), 6 * kBlock);

    container.file->DeleteFile("b");
    EXPECT_EQ(tableEntry(container.image(), 4), -2);

    // Two blocks' worth: block 4 first, then the next free one above it.
    const Bytes larger = randomBytes(700, 2);
    ASSERT_TRUE(container.add("d", larger));
    const Bytes& image = container.image();
    EXPECT_EQ(i32At(image, recordOffset(image, "d") + kStartAt), 4);
    EXPECT_EQ(tableEntry(image, 4), 6);
    EXPECT_EQ(tableEntry(image, 6), -1);
    EXPECT_EQ(image.size(), 7 * kBlock);
    EXPECT_EQ(container.read("d"), larger);
}

// 70000 random bytes hardly shrink and need about 137 blocks, more than the 128 entries of one
// table block can describe together with the first three blocks.
TEST(ContainerLayout, ATableOfTwoBlocksHoldsItsOwnChainAndReopensIdentically)
{
    MemoryContainer container;
    const Bytes data = randomBytes(70000, 3);
    ASSERT_TRUE(container.add("big", data));
    const Bytes image = container.image();

    const std::int32_t compressed = i32At(image, recordOffset(image, "big") + kCompressedAt);
    // Rounds up to whole blocks: 512 bytes give 1, 513 give 2.
    const std::int32_t blocks = (compressed + 511) / 512;
    ASSERT_GT(blocks + 3, 128) << "the data must pass the first table block";

    // Data in 3 .. 3+blocks-1, the directory still in block 1, the table in block 2 and the
    // first free block after the data.
    const std::int32_t secondTableBlock = 3 + blocks;
    std::vector<std::int32_t> expected(256, -2);
    expected[0] = expected[1] = -1;
    // The table records its own chain: entry 2 stands for the table's first block and leads to its
    // second, whose entry ends the chain.
    expected[2] = secondTableBlock;
    for (std::int32_t block = 3; block < 3 + blocks - 1; ++block)
        expected[static_cast<std::size_t>(block)] = block + 1;
    expected[static_cast<std::size_t>(3 + blocks - 1)] = -1;
    expected[static_cast<std::size_t>(secondTableBlock)] = -1;

    Bytes storedTable = blockOf(image, 2);
    const Bytes second = blockOf(image, static_cast<std::size_t>(secondTableBlock));
    storedTable.insert(storedTable.end(), second.begin(), second.end());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(i32At(storedTable, 4 * i), expected[i]) << "table entry " << i;
    EXPECT_EQ(image.size(), static_cast<std::size_t>(secondTableBlock + 1) * kBlock);

    std::shared_ptr<Bytes> copy;
    auto reopened = openCopy(image, &copy);
    EXPECT_EQ(reopened->fatTable().entries(), container.file->fatTable().entries());
    Bytes read;
    reopened->OpenFile("big", read);
    EXPECT_EQ(read, data);
    reopened->Close();
    // Opening, reading and closing must leave every byte as it was, the table's second block
    // included.
    EXPECT_EQ(*copy, image);
}

TEST(ContainerLayout, AnEntryThatGrowsTheTableTwiceLeavesATableThatLoads)
{
    // About 275 blocks of data: the table grows from one block to three in one add. Its second
    // part must lie in a block that its first part describes (below 256), or it cannot be found.
    MemoryContainer container;
    const Bytes data = randomBytes(140000, 4);
    ASSERT_TRUE(container.add("huge", data));
    const Bytes& image = container.image();
    // Entry 2 of the table's first block names the table's second block. A second block below 256
    // has its own entry within the first two table blocks, so a reader that follows the chain has
    // already read the entry that leads to the third.
    const std::int32_t secondPart = i32At(image, 2 * kBlock + 4 * 2);
    EXPECT_GE(secondPart, 3);
    EXPECT_LT(secondPart, 256);

    auto reopened = openCopy(image);
    // Three table blocks of 128 entries each.
    EXPECT_EQ(reopened->fatTable().size(), 384u);
    Bytes read;
    reopened->OpenFile("huge", read);
    EXPECT_EQ(read, data);
}

TEST(ContainerLayout, ANameIsStoredAsItsFirst28Characters)
{
    MemoryContainer container;
    container.file->AddFolder("FolderNameOfMoreThanTwentyEightCharacters");
    const std::size_t at = recordOffset(container.image(), "FolderNameOfMoreThanTwentyEi");
    // 28 characters fill the field: no NUL, the EntryID follows at once.
    EXPECT_EQ(slice(container.image(), at, 32), concat({textField("FolderNameOfMoreThanTwentyEi", 28), le32(2)}));

    auto reopened = openCopy(container.image());
    ASSERT_NE(reopened->rootDir().Root()->findChild("FolderNameOfMoreThanTwentyEi"), nullptr);
    // Reading the name must stop after 28 characters. A reader that went on to the next NUL would
    // take the first byte of the id, 2, into the name.
    EXPECT_EQ(reopened->rootDir().Root()->child(0).name(), "FolderNameOfMoreThanTwentyEi");
}

// Only the text after the last backslash is stored, and the same short name then reads the entry
// back.
TEST(ContainerLayout, AnEntryIsNamedByThePartAfterItsPath)
{
    MemoryContainer container;
    ASSERT_TRUE(container.add("C:\\Sites\\north.c16", randomBytes(10)));
    EXPECT_EQ(slice(container.image(), recordOffset(container.image(), "north.c16"), 28), textField("north.c16", 28));
    EXPECT_EQ(container.read("north.c16"), randomBytes(10));
}

// The name differs from the stored one only in letter case, so it counts as taken. The add reports
// this by returning false, and the unchanged image shows that no block was written before the name
// was checked.
TEST(ContainerLayout, AFailedAddOfAnExistingNameWritesNothing)
{
    MemoryContainer container;
    ASSERT_TRUE(container.add("default", randomBytes(50, 1)));
    const Bytes before = container.image();
    EXPECT_FALSE(container.add("DEFAULT", randomBytes(60, 2)));
    EXPECT_EQ(container.image(), before);
    EXPECT_EQ(container.read("default"), randomBytes(50, 1));
}

} // namespace
} // namespace kvt
