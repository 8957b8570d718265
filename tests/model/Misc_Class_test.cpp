// The miscellaneous store's site notes: CR LF lines after the record, to the end of the stream.

#include "model/Misc_Class.h"
#include "util/ByteReader.h"
#include "util/ByteWriter.h"
#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kvt {
namespace {

using Lines = std::vector<std::string>;

// The notes begin at this offset, straight behind the record, so the tests build and split their
// streams here.
constexpr size_t kRecord = 70;

// The tail is added byte for byte, so a case can leave out the last CR LF.
std::vector<uint8_t> recordThen(std::string_view tail)
{
    std::vector<uint8_t> bytes(kRecord, 0);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

class MiscNotes : public ::testing::Test {
protected:
    // Factory defaults empty the notes and leave the store counting as unchanged, so each test
    // sees only its own edits.
    MiscNotes() { misc.SetDefaults(true); }

    std::vector<uint8_t> save()
    {
        ByteWriter out;
        misc.SaveToStream(out, false);
        return out.take();
    }

    Misc_Class misc;
};

TEST_F(MiscNotes, NoNotesWriteNothingAfterTheRecord) { EXPECT_EQ(save().size(), kRecord); }

TEST_F(MiscNotes, EachLineIsFollowedByCrLf)
{
    // The empty middle entry has to come out as a bare CR LF, or loading could not bring it back.
    misc.notes() = {"Key safe 4411", "", "Dog: Rex"};
    std::vector<uint8_t> bytes = save();
    std::string tail(bytes.begin() + kRecord, bytes.end());
    EXPECT_EQ(tail, "Key safe 4411\r\n\r\nDog: Rex\r\n");
}

struct LoadCase {
    std::string_view what;
    std::string_view tail;
    Lines expected;
};

// CR LF closes a line rather than separating two, so "a\r\n\r\n" gives the two lines "a" and ""
// and no third one.
const LoadCase kLoadCases[] = {
    {"nothing after the record", "", {}},
    {"lines with CR LF", "one\r\ntwo\r\n", {"one", "two"}},
    {"last line without CR LF", "one\r\ntwo", {"one", "two"}},
    {"empty lines kept", "a\r\n\r\n", {"a", ""}},
    {"only an empty line", "\r\n", {""}},
    {"a lone LF or CR stays inside its line", "a\nb\rc\r\n", {"a\nb\rc"}},
};

TEST_F(MiscNotes, LoadReadsTheNotesToTheEndOfTheStream)
{
    for (const LoadCase& c : kLoadCases) {
        // Old notes are in place before each load, so loading has to replace them even when
        // nothing follows the record.
        misc.notes() = {"previous"};
        std::vector<uint8_t> bytes = recordThen(c.tail);
        ByteReader in(bytes);
        misc.LoadFromStream(in, 0x0602);
        EXPECT_EQ(misc.notes(), c.expected) << c.what;
        EXPECT_TRUE(in.atEnd()) << c.what;
    }
}

TEST_F(MiscNotes, SaveThenLoadGivesTheSameRecordAndNotes)
{
    misc.record(0).setNumber(MiscRecord::ZoneScanCount, 17);
    misc.notes() = {"first", "", "last"};
    std::vector<uint8_t> bytes = save();

    Misc_Class other;
    ByteReader in(bytes);
    other.LoadFromStream(in, 0x0602);
    EXPECT_EQ(other.notes(), misc.notes());
    EXPECT_EQ(std::as_const(other).record(0).number(MiscRecord::ZoneScanCount), 17u);
    // Loading also resets what edits are compared with, so a freshly loaded store counts as
    // unchanged.
    EXPECT_TRUE(other.IsUnchanged());
}

TEST_F(MiscNotes, NotesAreNotPartOfTheUnchangedTest)
{
    misc.notes().push_back("changed");
    EXPECT_TRUE(misc.IsUnchanged());
}

TEST_F(MiscNotes, OnlyFactoryDefaultsEmptyTheNotes)
{
    misc.notes() = {"keep"};
    misc.SetDefaults(false);
    EXPECT_EQ(misc.notes(), Lines{"keep"});
    misc.SetDefaults(true);
    EXPECT_TRUE(misc.notes().empty());
}

TEST_F(MiscNotes, ShortStreamIsRefusedAndChangesNothing)
{
    misc.notes() = {"keep"};
    misc.record(0).setNumber(MiscRecord::DuressDigit, 5);
    std::vector<uint8_t> before(misc.working().begin(), misc.working().end());
    // One byte short of a record. The 0xFF filler would show in the working bytes if a part were
    // copied before the refusal.
    std::vector<uint8_t> bytes(kRecord - 1, 0xFF);

    ByteReader in(bytes);
    EXPECT_THROW(misc.LoadFromStream(in, 0x0602), FormatError);

    EXPECT_EQ(misc.notes(), Lines{"keep"});
    EXPECT_TRUE(std::ranges::equal(misc.working(), before));
    // The digit set above is still a pending edit; a refused load must not turn it into the new
    // baseline.
    EXPECT_FALSE(misc.IsUnchanged());
    EXPECT_EQ(in.position(), 0u);
}

} // namespace
} // namespace kvt
