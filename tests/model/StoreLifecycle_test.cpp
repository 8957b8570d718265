// The three copies of a store (working, saved, defaults) through factory defaults, loads,
// saves, edits and the editors' Default buttons, shown on the area store.

#include "model/Partn_Class.h"
#include "model/Time_Class.h"
#include "util/ByteReader.h"
#include "util/ByteWriter.h"
#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace kvt {
namespace {

using namespace AreaRecord;

// Each test starts with the working, saved and default copies all holding factory values, because
// the constructor calls SetDefaults(true). The 60 expected in many tests below is the factory exit
// delay.
class StoreLifecycle : public ::testing::Test {
protected:
    StoreLifecycle() { areas.SetDefaults(true); }

    uint32_t exitDelay(size_t area) const { return std::as_const(areas).record(area).number(ExitDelay); }
    uint32_t defaultExitDelay(size_t area) const { return areas.defaultsRecord(area).number(ExitDelay); }

    // Saving is more than serialising: it also makes the working copy the saved one and, with the
    // flag set, the defaults too, so calling this changes areas.
    std::vector<uint8_t> save(bool defaults)
    {
        ByteWriter out;
        areas.SaveToStream(out, defaults);
        return out.take();
    }

    Partn_Class areas;
};

TEST_F(StoreLifecycle, FactoryDefaultsAreWorkingSavedAndDefaults)
{
    EXPECT_TRUE(areas.IsUnchanged());
    for (size_t i = 0; i < areas.count(); ++i) {
        auto working = std::as_const(areas).record(i).bytes();
        auto defaults = areas.defaultsRecord(i).bytes();
        // The three-iterator form takes its length from the working record alone, so the check
        // relies on both records having the same size.
        EXPECT_TRUE(std::equal(working.begin(), working.end(), defaults.begin()));
    }
}

// IsUnchanged compares contents with the saved copy instead of remembering that a write happened,
// so going from 60 to 30 and back ends as unchanged.
TEST_F(StoreLifecycle, ChangingAndChangingBackIsUnchanged)
{
    areas.record(1).setNumber(ExitDelay, 30);
    EXPECT_FALSE(areas.IsUnchanged());
    areas.record(1).setNumber(ExitDelay, 60);
    EXPECT_TRUE(areas.IsUnchanged());
}

// The comparison covers the stored bytes, not the text they read as: after "Shop" is written and
// blanked, the field still holds bytes that differ from the saved copy.
TEST_F(StoreLifecycle, BytesBehindATextCountAsAChange)
{
    areas.record(0).setText(Description, "Shop");
    areas.record(0).setText(Description, "");
    EXPECT_FALSE(areas.IsUnchanged());
}

TEST_F(StoreLifecycle, SetDefaultsWithoutFactoryFlagOnlyTakesTheWorkingCopyAsDefaults)
{
    areas.record(0).setNumber(ExitDelay, 30);
    areas.SetDefaults(false);
    EXPECT_EQ(exitDelay(0), 30u);
    // Only the defaults moved to 30. The saved copy still has 60, so the edit stays pending.
    EXPECT_FALSE(areas.IsUnchanged());
    EXPECT_EQ(defaultExitDelay(0), 30u);
}

TEST_F(StoreLifecycle, SaveWritesTheWorkingCopyAndMarksItSaved)
{
    areas.record(2).setNumber(ExitDelay, 0x0123);
    std::vector<uint8_t> bytes = save(false);

    ASSERT_EQ(bytes.size(), 885u);
    // Records lie back to back at 295 bytes each, so the record at index 2 starts at 590 and its
    // exit delay at 692. The value is stored low byte first.
    EXPECT_EQ(bytes[2 * 295 + 102], 0x23);
    EXPECT_EQ(bytes[2 * 295 + 103], 0x01);
    EXPECT_TRUE(areas.IsUnchanged());
    EXPECT_EQ(defaultExitDelay(2), 60u);
}

TEST_F(StoreLifecycle, SaveWithTheDefaultsFlagAlsoSetsTheDefaults)
{
    areas.record(2).setNumber(ExitDelay, 45);
    save(true);
    EXPECT_TRUE(areas.IsUnchanged());
    EXPECT_EQ(defaultExitDelay(2), 45u);
}

TEST_F(StoreLifecycle, LoadReplacesWorkingAndSavedButNotDefaults)
{
    Partn_Class other;
    other.SetDefaults(true);
    other.record(0).setNumber(ExitDelay, 5);
    ByteWriter out;
    other.SaveToStream(out, false);
    // This edit must vanish: the load replaces every area, so record 1 goes from 99 to the 60 held
    // in the stream.
    areas.record(1).setNumber(ExitDelay, 99);

    ByteReader in(out.data());
    areas.LoadFromStream(in, 0x0602);

    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(exitDelay(0), 5u);
    EXPECT_EQ(exitDelay(1), 60u);
    EXPECT_TRUE(areas.IsUnchanged());
    EXPECT_EQ(defaultExitDelay(0), 60u);
}

TEST_F(StoreLifecycle, ShortStreamIsRefusedAndChangesNothing)
{
    areas.record(1).setNumber(ExitDelay, 99);
    std::vector<uint8_t> before(areas.working().begin(), areas.working().end());
    // One byte less than the 885 a load needs. The size has to be checked before anything is read
    // or copied, hence the reader position of 0 afterwards.
    std::vector<uint8_t> stream(884, 0x77);

    ByteReader in(stream);
    EXPECT_THROW(areas.LoadFromStream(in, 0x0602), FormatError);

    EXPECT_TRUE(std::ranges::equal(areas.working(), before));
    EXPECT_FALSE(areas.IsUnchanged()); // the saved copy still holds the defaults
    EXPECT_EQ(in.position(), 0u);
}

TEST_F(StoreLifecycle, DefaultButtonRestoresOneRecord)
{
    for (size_t i = 0; i < areas.count(); ++i)
        areas.record(i).setNumber(ExitDelay, 7);
    areas.RestoreRecordDefault(1);
    EXPECT_EQ(exitDelay(0), 7u);
    EXPECT_EQ(exitDelay(1), 60u);
    EXPECT_EQ(exitDelay(2), 7u);
}

TEST_F(StoreLifecycle, TimesDefaultRestoresOnlyTheTimeFields)
{
    // The record refers to the store's working bytes and is no copy, so it shows the values
    // restored further down without being fetched again.
    Record r = areas.record(0);
    for (const FieldDef* f : Time_Class::kAreaTimeFields)
        r.setNumber(*f, 500);
    r.setText(Description, "Warehouse");
    r.setFlag(ArmOnlySealed, true);

    areas.restoreFieldsDefault(0, Time_Class::timeFieldsOf(areas));

    // Expected values pair with the fields in times by index, so both arrays must keep the same
    // order and length.
    const uint32_t factory[] = {60, 60, 10, 2, 2, 20};
    const FieldDef* times[] = {&ExitDelay,         &TwoTriggerTime,    &OtlTime,
                               &DayZoneKeypadTime, &DayZoneOutputTime, &StayEntryDelay};
    for (size_t i = 0; i < std::size(times); ++i)
        EXPECT_EQ(r.number(*times[i]), factory[i]) << times[i]->name;
    EXPECT_EQ(r.text(Description), "Warehouse");
    EXPECT_TRUE(r.flag(ArmOnlySealed));
}

} // namespace
} // namespace kvt
