/*
 * Runs containers through adding, reading, deleting, moving between folders and reopening, and
 * checks what callers get back as well as what is stored. Names are looked up in the current
 * folder, so the order of SetCurrentDirectory and the other calls decides what an operation finds.
 * Most tests work on a container in memory and look at its bytes after a call; the last ones use a
 * real file in a temporary folder. Expected failures are compared by fault through faultOf, or by
 * exception type where the error is not the container's own.
 */
#include "database/DiskFile.h"
#include "database/ECompoundFileError.h"

#include "ContainerTestImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace kvt {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Climbs from the node to the root and puts each name in front of what it has so far: Sub, then
// Configurations\Sub, then KVT16I\Configurations\Sub. The first name is taken alone, so no
// backslash is left at the end. A null node gives an empty path.
std::string pathOf(const TMultiNode* node)
{
    std::string path;
    for (; node; node = node->parent())
        path = path.empty() ? node->name() : node->name() + "\\" + path;
    return path;
}

// Throws when the action raises nothing, so a missing error fails the test instead of passing as
// some fault. Exceptions of other types go through to GoogleTest, which fails the test too.
CompoundFileFault faultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ECompoundFileError& error) {
        return error.fault();
    }
    throw std::runtime_error("no ECompoundFileError was raised");
}

// KVT16I with Configurations (holding Sub), Events and Languages.
class ContainerPaths : public ::testing::Test {
protected:
    // Sub lands in Configurations because that folder is current when it is added. The last call
    // returns to the root, where the tests begin.
    void SetUp() override
    {
        for (const char* name : {"Configurations", "Events", "Languages"})
            container.file->AddFolder(name);
        container.file->SetCurrentDirectory("Configurations");
        container.file->AddFolder("Sub");
        container.file->SetCurrentDirectory("\\");
    }

    // A path that cannot be followed leaves the current folder alone, so the result is then the
    // full path of the start. The start itself must exist, or the second call would set out from
    // wherever the previous case ended.
    std::string currentAfter(const std::string& start, const std::string& path)
    {
        container.file->SetCurrentDirectory(start);
        container.file->SetCurrentDirectory(path);
        return pathOf(container.file->rootDir().Current());
    }

    MemoryContainer container;
};

TEST(ParseDirStr, SplitsAtBackslashes)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(TMultiTree::ParseDirStr("\\Events"), (V{"\\", "Events"}));
    EXPECT_EQ(TMultiTree::ParseDirStr("\\"), (V{"\\"}));
    EXPECT_EQ(TMultiTree::ParseDirStr("\\\\Events"), (V{"Events"}));
    EXPECT_EQ(TMultiTree::ParseDirStr("a\\\\b\\"), (V{"a", "b"}));
    EXPECT_EQ(TMultiTree::ParseDirStr(".\\..\\x"), (V{".", "..", "x"}));
    EXPECT_EQ(TMultiTree::ParseDirStr(""), V{});
}

// The expected value is the full path from the root, as pathOf builds it, also where the move is
// refused.
struct PathCase {
    const char* start;
    const char* path;
    const char* expected;
};

TEST_F(ContainerPaths, FollowThePathRules)
{
    // A move happens as a whole or not at all: Sub\Nope from Configurations ends in Configurations
    // and not in Sub, although Sub exists. Going up from the root stays at the root.
    const PathCase cases[] = {
        {"\\", "\\Events", "KVT16I\\Events"},
        {"\\Configurations", "\\KVT16I\\Events", "KVT16I\\Events"},
        {"\\", "events", "KVT16I\\Events"},
        {"\\", "Nope", "KVT16I"},
        {"\\Configurations", "Nope", "KVT16I\\Configurations"},
        {"\\Configurations", "Sub\\Nope", "KVT16I\\Configurations"},
        {"\\Configurations", "", "KVT16I\\Configurations"},
        {"\\Configurations\\Sub", "..", "KVT16I\\Configurations"},
        {"\\", "..", "KVT16I"},
        {"\\Configurations\\Sub", "\\", "KVT16I"},
        {"\\Configurations", ".\\Sub", "KVT16I\\Configurations\\Sub"},
        {"\\Configurations\\Sub", "KVT16I", "KVT16I"},
        // The root's own name is matched with its letter case; otherwise it is a child's name.
        {"\\Events", "kvt16i", "KVT16I\\Events"},
        // Two leading backslashes do not name the root.
        {"\\Configurations", "\\\\Events", "KVT16I\\Configurations"},
        {"\\", "Configurations\\Sub\\..\\..\\Events", "KVT16I\\Events"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(currentAfter(c.start, c.path), c.expected) << "from " << c.start << " along " << c.path;
}

// The entry lies in Events alone. Reading it from the root must fail, because a lookup covers the
// current folder and does not go down into subfolders.
TEST_F(ContainerPaths, OperationsWorkInTheCurrentFolder)
{
    container.file->SetCurrentDirectory("\\Events");
    ASSERT_TRUE(container.add("log", randomBytes(30)));
    container.file->SetCurrentDirectory("\\");
    EXPECT_EQ(faultOf([&] { container.read("log"); }), CompoundFileFault::NotFound);
    container.file->SetCurrentDirectory("\\KVT16I\\Events");
    EXPECT_EQ(container.read("log"), randomBytes(30));
}

TEST(ContainerNames, AreFoundWithoutRegardToCase)
{
    MemoryContainer container;
    ASSERT_TRUE(container.add("default", randomBytes(40)));
    EXPECT_EQ(container.read("DEFAULT"), randomBytes(40));
    container.file->DeleteFile("Default");
    EXPECT_EQ(faultOf([&] { container.read("default"); }), CompoundFileFault::NotFound);
}

// Names are cut to 28 characters when stored, so lookups must cut them in the same way. This name
// of 34 characters is kept as "configuration of the norther"; a comparison with the full text
// would find nothing to read or delete.
TEST(ContainerNames, ALongNameFindsWhatItWasStoredAs)
{
    MemoryContainer container;
    const std::string longName = "configuration of the northern site";
    ASSERT_TRUE(container.add(longName, randomBytes(40)));
    EXPECT_EQ(container.read(longName), randomBytes(40));
    container.file->DeleteFile(longName);
    // Save deletes the old entry first and adds anew: that must store the new data.
    ASSERT_TRUE(container.add(longName, randomBytes(41)));
    // The second data is one byte longer than the first, so stale content would show here.
    EXPECT_EQ(container.read(longName), randomBytes(41));
}

// Nothing follows the last backslash of C:\dir\, so the name left after removing the path is empty
// as well. The refusal comes before anything is written.
TEST(ContainerNames, AnEmptyNameIsRefused)
{
    MemoryContainer container;
    const Bytes before = container.image();
    EXPECT_THROW(container.add("", randomBytes(5)), std::invalid_argument);
    EXPECT_THROW(container.add("C:\\dir\\", randomBytes(5)), std::invalid_argument);
    EXPECT_THROW(container.file->AddFolder(""), std::invalid_argument);
    EXPECT_EQ(container.image(), before);
}

TEST(ContainerOperations, MissingNamesAreReported)
{
    MemoryContainer container;
    std::vector<std::uint8_t> sink;
    try {
        container.file->OpenFile("nothing", sink);
        FAIL() << "a missing entry was read";
    } catch (const ECompoundFileError& error) {
        EXPECT_STREQ(error.what(), "File/Directory not found");
        EXPECT_EQ(error.text(), "File/Directory not found");
    }
    EXPECT_EQ(faultOf([&] { container.file->DeleteFile("nothing"); }), CompoundFileFault::NotFound);
}

// The two bytes already there stay in front, and the returned count is the size of the whole
// destination, 2 + 300, not the number of bytes read. A caller that reuses a buffer has to clear
// it first.
TEST(ContainerOperations, OpenFileAppendsToTheDestination)
{
    MemoryContainer container;
    ASSERT_TRUE(container.add("x", randomBytes(300)));
    std::vector<std::uint8_t> destination{9, 8};
    EXPECT_EQ(container.file->OpenFile("x", destination), 302u);
    EXPECT_EQ(Bytes(destination.begin() + 2, destination.end()), randomBytes(300));
}

// The third argument is stored as given and not checked against the data: 300 bytes go in, 1234 is
// recorded.
TEST(ContainerOperations, SizeRecordsTheGivenUncompressedSize)
{
    MemoryContainer container;
    ASSERT_TRUE(container.file->AddFile("x", randomBytes(300), 1234));
    EXPECT_EQ(i32At(container.image(), recordOffset(container.image(), "x") + kSizeAt), 1234);
}

// The two entries take blocks 3 and 4, and deleting their folder must free both, or the blocks
// would stay in use with no record leading to them. The count of 1 afterwards is the root alone.
TEST(ContainerOperations, DeletingAFolderFreesTheBlocksOfItsEntries)
{
    MemoryContainer container;
    container.file->AddFolder("Configurations");
    container.file->SetCurrentDirectory("Configurations");
    ASSERT_TRUE(container.add("a", randomBytes(100, 1)));
    ASSERT_TRUE(container.add("b", randomBytes(100, 2)));
    EXPECT_EQ(tableEntry(container.image(), 3), -1);
    EXPECT_EQ(tableEntry(container.image(), 4), -1);

    // The folder is a child of the root, so the root must be current for its name to be found.
    container.file->SetCurrentDirectory("\\");
    container.file->DeleteFile("configurations");
    EXPECT_EQ(tableEntry(container.image(), 3), -2);
    EXPECT_EQ(tableEntry(container.image(), 4), -2);
    EXPECT_EQ(container.file->rootDir().Count(), 1u);
    // The folder's old record is overwritten with zeros, not left behind after the root's.
    EXPECT_EQ(slice(container.image(), 512, 128), concat({folderRecord("KVT16I", 1, -1), zeros(64)}));
}

TEST(ContainerOperations, TheSizeLimitRefusesAddsAndChangesNothing)
{
    // A file that says it is almost as large as the format allows.
    class NearlyFullFile : public MemoryFile {
    public:
        using MemoryFile::MemoryFile;
        // Only the reported size is false. Reads and writes still reach the small vector, so the
        // container can be created as usual and its bytes compared. The reported size leaves 2048
        // bytes below the limit.
        std::uint64_t size() const override { return 0x7FFFFFFE - 2048; }
    };
    auto bytes = std::make_shared<Bytes>();
    TAbCompoundFile container(std::make_unique<NearlyFullFile>(bytes), "KVT16I", 512, fixedClock());
    const Bytes before = *bytes;
    // 2048 + 1 + 4 * 512 passes the limit; 512 for a folder does not.
    EXPECT_EQ(faultOf([&] { container.AddFile("x", Bytes(1, 0), 1); }), CompoundFileFault::SizeExceeded);
    EXPECT_EQ(*bytes, before);
    container.AddFolder("fits");
    EXPECT_NE(container.rootDir().Root()->findChild("fits"), nullptr);
}

// With 100 bytes left below the limit, even the 512 that a folder counts for are too many.
// Creating the container still succeeds; the refusal comes with the add.
TEST(ContainerOperations, TheSizeLimitRefusesFolders)
{
    class FullFile : public MemoryFile {
    public:
        using MemoryFile::MemoryFile;
        std::uint64_t size() const override { return 0x7FFFFFFE - 100; }
    };
    auto bytes = std::make_shared<Bytes>();
    TAbCompoundFile container(std::make_unique<FullFile>(bytes), "KVT16I", 512, fixedClock());
    const Bytes before = *bytes;
    EXPECT_EQ(faultOf([&] { container.AddFolder("x"); }), CompoundFileFault::SizeExceeded);
    EXPECT_EQ(*bytes, before);
}

// Each index is out of range for this tree or table: the root has one child, so 1 is the first bad
// index, and a table of one block has entries 0 to 127.
TEST(ContainerOperations, IndexesOutsideTheTreeOrTableAreRefused)
{
    MemoryContainer container;
    container.file->AddFolder("only");
    const TMultiNode* root = container.file->rootDir().Root();
    EXPECT_EQ(faultOf([&] { root->child(1); }), CompoundFileFault::IndexOutOfBounds);
    EXPECT_EQ(faultOf([&] { container.file->fatTable().entry(128); }), CompoundFileFault::IndexOutOfBounds);
    EXPECT_EQ(faultOf([&] { container.file->fatTable().GetExistingChain(200); }), CompoundFileFault::IndexOutOfBounds);
}

// The entry default is added to the root before north and east exist, yet it gets id 5:
// Configurations and its two entries come before it in pre-order.
TEST(ContainerOperations, ReopeningKeepsTheTreeAndRenumbersInPreOrder)
{
    MemoryContainer container;
    container.file->AddFolder("Events");
    container.file->AddFolder("Configurations");
    ASSERT_TRUE(container.add("default", randomBytes(2000, 1)));
    container.file->SetCurrentDirectory("Configurations");
    ASSERT_TRUE(container.add("north", randomBytes(900, 2)));
    ASSERT_TRUE(container.add("east", randomBytes(10, 3)));

    auto reopened = openCopy(container.image());
    std::vector<std::string> visited;
    // Each node is written as id:name<parent id, so one list checks the order, the numbering and
    // the parent links together. The root has no parent and shows -1.
    reopened->rootDir().forEachPreOrder([&](TMultiNode& node) {
        visited.push_back(std::to_string(node.entry().EntryID) + ":" + node.name() + "<" +
                          std::to_string(node.entry().ParentFolder));
    });
    EXPECT_THAT(visited,
                ElementsAre("1:KVT16I<-1", "2:Configurations<1", "3:east<2", "4:north<2", "5:default<1", "6:Events<1"));
    // Opening leaves the root current.
    EXPECT_EQ(reopened->rootDir().Current(), reopened->rootDir().Root());
    Bytes data;
    reopened->OpenFile("default", data);
    EXPECT_EQ(data, randomBytes(2000, 1));
    reopened->SetCurrentDirectory("\\Configurations");
    // OpenFile appends, so without this the bytes of default would stay in front of those of
    // north.
    data.clear();
    reopened->OpenFile("north", data);
    EXPECT_EQ(data, randomBytes(900, 2));
}

// Without a file there is no tree to move in, so changing the folder does nothing, while adding an
// entry throws. The same object becomes usable once Open gives it a file.
TEST(ContainerOperations, AnUnboundContainerHasNoTreeUntilOpened)
{
    TAbCompoundFile container("", "", 512);
    EXPECT_FALSE(container.isBound());
    EXPECT_EQ(container.rootDir().Root(), nullptr);
    container.SetCurrentDirectory("\\Events");
    EXPECT_THROW(container.AddFile("x", Bytes{1}, 1), std::logic_error);

    MemoryContainer source;
    source.file->AddFolder("Events");
    container.Open(std::make_unique<MemoryFile>(std::make_shared<Bytes>(source.image())));
    EXPECT_TRUE(container.isBound());
    container.SetCurrentDirectory("\\Events");
    EXPECT_EQ(pathOf(container.rootDir().Current()), "KVT16I\\Events");
}

// A block of 500 bytes does not hold a whole number of 64-byte records, and one of 64 is shorter
// than the 89 bytes of fields in the system block.
TEST(ContainerOperations, BlockSizesThatCannotHoldTheFormatAreRefused)
{
    EXPECT_THROW(TAbCompoundFile("", "", 500), std::invalid_argument);
    EXPECT_THROW(TAbCompoundFile("", "", 64), std::invalid_argument);
    EXPECT_NO_THROW(TAbCompoundFile("", "", 1024));
}

class DiskContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, so the tests of this fixture do not meet
        // in one folder even when they run at the same time.
        directory = std::filesystem::temp_directory_path() /
                    ("kvt16-container-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        path = (directory / "kvt16i.cf").string();
    }
    // Runs after the test body, whose containers are local and therefore gone by now. Windows
    // would not delete a file that is still open.
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
    std::string path;
};

TEST_F(DiskContainer, IsCreatedWrittenThroughAndOpenedAgain)
{
    {
        TAbCompoundFile container(path, "KVT16I", 512, fixedClock());
        container.AddFolder("Configurations");
        ASSERT_TRUE(container.AddFile("default", randomBytes(3000), 3000));
        // Written through: another reader sees the entry before the container is closed.
        auto copy = openCopy([&] {
            // The vector gets its full size first, because readAt fills the span it is given and
            // cannot make it longer.
            std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
            DiskFile::openExisting(path)->readAt(0, bytes);
            return bytes;
        }());
        Bytes data;
        copy->OpenFile("default", data);
        EXPECT_EQ(data, randomBytes(3000));
    }
    // The container that wrote the file went out of scope above, so what is read here comes from
    // the disk alone.
    TAbCompoundFile reopened("", "", 512);
    reopened.Open(path);
    Bytes data;
    reopened.OpenFile("DEFAULT", data);
    EXPECT_EQ(data, randomBytes(3000));
    EXPECT_NE(reopened.rootDir().Root()->findChild("configurations"), nullptr);
}

// The 5000 random bytes of the first container need about ten blocks. A file of exactly three
// blocks afterwards shows that the old content was cut off and not just overwritten at the front.
TEST_F(DiskContainer, CreatingReplacesAnExistingFile)
{
    {
        TAbCompoundFile first(path, "KVT16I", 512);
        ASSERT_TRUE(first.AddFile("old", randomBytes(5000), 5000));
    }
    TAbCompoundFile second(path, "KVT16I", 512);
    EXPECT_EQ(std::filesystem::file_size(path), 3 * kBlock);
}

// The system's own error reaches the caller, not an ECompoundFileError, and the failed Open leaves
// the container unbound.
TEST_F(DiskContainer, AMissingFileIsTheSystemsError)
{
    TAbCompoundFile container("", "", 512);
    EXPECT_THROW(container.Open((directory / "missing.cf").string()), std::system_error);
    EXPECT_FALSE(container.isBound());
}

} // namespace
} // namespace kvt
