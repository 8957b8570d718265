// How much file work the container does: its structures are read once, in runs, and written back
// only where their bytes change, so opening and closing an unchanged container writes nothing.

#include "ContainerTestImage.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

using namespace test;

struct Counts {
    int reads = 0;
    int writes = 0;
    std::size_t bytesWritten = 0;
};

// A file in memory that counts the calls made on it (the counts outlive the file, which the
// container lets go of when it closes).
class CountingFile : public RandomAccessFile {
public:
    CountingFile(std::shared_ptr<Bytes> bytes, std::shared_ptr<Counts> counts)
        : file_(std::move(bytes)), counts_(std::move(counts))
    {
    }

    std::uint64_t size() const override { return file_.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override
    {
        ++counts_->reads;
        return file_.readAt(offset, out);
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override
    {
        ++counts_->writes;
        counts_->bytesWritten += data.size();
        file_.writeAt(offset, data);
    }
    void flush() override {}

private:
    MemoryFile file_;
    std::shared_ptr<Counts> counts_;
};

// A folder of `entries` one-block entries, closed again.
std::shared_ptr<Bytes> containerWith(int entries)
{
    MemoryContainer container;
    container.file->AddFolder("Configurations");
    container.file->SetCurrentDirectory("Configurations");
    for (int i = 0; i < entries; ++i)
        container.add("site " + std::to_string(i), randomBytes(100, static_cast<unsigned>(i)));
    container.file->Close();
    return container.bytes;
}

struct Opened {
    std::shared_ptr<Counts> counter = std::make_shared<Counts>();
    std::unique_ptr<TAbCompoundFile> container;
};

Opened openCounted(const std::shared_ptr<Bytes>& bytes)
{
    Opened opened;
    opened.container = std::make_unique<TAbCompoundFile>(std::string(), std::string(), 512, fixedClock());
    opened.container->Open(std::make_unique<CountingFile>(bytes, opened.counter));
    return opened;
}

TEST(ContainerFileWork, OpeningReadsTheStructuresOnceAndClosingAnUnchangedOneWritesNothing)
{
    for (const int entries : {10, 400}) {
        SCOPED_TRACE(entries);
        const auto bytes = containerWith(entries);
        const Bytes before = *bytes;
        Opened opened = openCounted(bytes);
        // The signature, the system block, the table block by block (each names the next), then
        // the directory in one read, though its blocks lie among the entries' data.
        const std::size_t tableBlocks = bytes->size() / kBlock * 4 / kBlock + 1;
        EXPECT_LE(opened.counter->reads, static_cast<int>(3 + tableBlocks + 1));
        EXPECT_EQ(opened.counter->writes, 0);

        Bytes data;
        opened.container->SetCurrentDirectory("Configurations");
        opened.container->OpenFile("site 7", data);
        EXPECT_EQ(data, randomBytes(100, 7));
        opened.container->Close();
        EXPECT_EQ(opened.counter->writes, 0);
        EXPECT_EQ(*bytes, before);
    }
}

TEST(ContainerFileWork, AChangeWritesOnlyTheBlocksItChanges)
{
    const auto bytes = containerWith(400);
    Opened opened = openCounted(bytes);
    opened.container->SetCurrentDirectory("Configurations");
    opened.container->AddFile("zz last", randomBytes(100, 999), 100);
    // The new record lands at the directory's end: its block, the data's and the table's, not
    // the 51 blocks of the whole directory.
    EXPECT_LE(opened.counter->bytesWritten, 4 * kBlock);
    opened.container->DeleteFile("site 3");
    opened.container->Close();

    // What was left out was already there: the file reads back whole.
    MemoryContainer reopened;
    reopened.file = std::make_unique<TAbCompoundFile>(std::string(), std::string(), 512, fixedClock());
    reopened.file->Open(std::make_unique<MemoryFile>(bytes));
    reopened.file->SetCurrentDirectory("Configurations");
    const TMultiNode* folder = reopened.file->rootDir().Current();
    ASSERT_EQ(folder->childCount(), 400u);
    EXPECT_EQ(folder->findChild("site 3"), nullptr);
    EXPECT_EQ(reopened.read("zz last"), randomBytes(100, 999));
    EXPECT_EQ(reopened.read("site 399"), randomBytes(100, 399));
}

} // namespace
} // namespace kvt
