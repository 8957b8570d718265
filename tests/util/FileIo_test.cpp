// Whole-file writes: two programs writing one file at once each leave a whole file, never a mix,
// and nothing beside it.

#include "util/FileIo.h"
#include "util/UniqueFileBeside.h"

#include "InChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder. The member is initialised before the constructor body runs,
// which then clears anything an earlier run with the same process id left there.
class WholeFileWrite : public ::testing::Test {
protected:
    WholeFileWrite()
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~WholeFileWrite() override { fs::remove_all(folder); }

    // Bare names in no particular order, since directory_iterator promises none; the callers
    // expect a single entry.
    std::vector<fs::path> filesInFolder() const
    {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    const fs::path folder =
        fs::temp_directory_path() / ("kvt16-fileio-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(WholeFileWrite, TwoProgramsWritingOneFileAtOnceEachLeaveAWholeFile)
{
    // Large enough that a write is several system calls, so a shared temporary would interleave.
    const std::vector<uint8_t> first(256 * 1024, 0x11);
    // Size and fill byte both differ from the first, so a mixed or cut-off file equals neither.
    const std::vector<uint8_t> second(192 * 1024, 0x22);
    const fs::path target = folder / "kvt16.ini";
    auto writer = [&](const std::vector<uint8_t>& bytes) {
        return startChild([&] {
            for (int n = 0; n < 100; ++n)
                writeFileAtomically(target, bytes);
            return true;
        });
    };
    const pid_t a = writer(first);
    const pid_t b = writer(second);
    // Every look at the file meanwhile finds one whole version.
    for (int n = 0; n < 200; ++n) {
        // The file may not exist until a writer has finished its first round, so its absence is no
        // failure.
        std::error_code ec;
        if (!fs::exists(target, ec))
            continue;
        const auto seen = readWholeFile(target);
        ASSERT_TRUE(seen == first || seen == second) << "a mixed file of " << seen.size() << " bytes";
    }
    EXPECT_TRUE(childSucceeded(a));
    EXPECT_TRUE(childSucceeded(b));
    const auto last = readWholeFile(target);
    // Which writer finishes last is open, so either version is accepted, but nothing else may
    // remain in the folder.
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"kvt16.ini"});
}

TEST_F(WholeFileWrite, AFullDiskKeepsTheOldFileAndLeavesNothingBeside)
{
    const fs::path target = folder / "KVT16X.XXX";
    const std::vector<uint8_t> old(1000, 0x41);
    writeFileAtomically(target, old);
    // A file size limit stands in for the full disk: 4096 bytes is far less than the 65536 to be
    // written, so the write cannot complete. Success here means that FileError was thrown; a write
    // that returns normally yields false.
    EXPECT_TRUE(succeedsWithFileSizeLimit(4096, [&] {
        try {
            writeFileAtomically(target, std::vector<uint8_t>(64 * 1024, 0x42));
        } catch (const FileError&) {
            return true;
        }
        return false;
    }));
    EXPECT_EQ(readWholeFile(target), old);
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"KVT16X.XXX"});
}

TEST_F(WholeFileWrite, FilesBesideATargetGetNamesOfTheirOwn)
{
    const fs::path target = folder / "history.sqlite";
    // The set drops duplicates, so 50 entries at the end prove 50 different names. The files stay
    // in place meanwhile, so each call has to avoid the earlier ones.
    std::set<fs::path> names;
    for (int n = 0; n < 50; ++n) {
        const fs::path made = createUniqueFileBeside(target, "new");
        EXPECT_EQ(made.parent_path(), folder);
        // rfind from position 0 can match just at the start, which makes this a prefix check.
        EXPECT_EQ(made.filename().string().rfind("history.sqlite.new-", 0), 0u) << made;
        EXPECT_TRUE(fs::is_regular_file(made));
        names.insert(made);
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_THROW(createUniqueFileBeside(folder / "missing" / "x", "new"), FileError);
}

} // namespace
} // namespace kvt::test
