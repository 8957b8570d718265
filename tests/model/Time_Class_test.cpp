/*
 * Checks that Time_Class keeps no data of its own and instead points at time fields that live in
 * other stores. Its stream calls leave writer and reader untouched, and timeFieldsOf picks the
 * field definitions for whichever store it is given. StoreSet supplies the stores by name, so a
 * table row needs only strings.
 */
#include "model/Time_Class.h"

#include "StoreSet.h"
#include "util/ByteReader.h"
#include "util/ByteWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvt {
namespace {

TEST(Time_Class, HoldsNothingAndNeverCountsAsChanged)
{
    Time_Class times;
    times.SetDefaults(true);
    ByteWriter out;
    times.SaveToStream(out, true);
    EXPECT_TRUE(out.data().empty());

    const std::vector<uint8_t> bytes = {1, 2, 3};
    ByteReader in(bytes);
    times.LoadFromStream(in, 0x0602);
    EXPECT_EQ(in.position(), 0u);
    EXPECT_TRUE(times.IsUnchanged());
}

struct TimesCase {
    std::string_view store;
    std::vector<std::string_view> fields;
};

// An empty list means the store has no time fields. Order counts too, since the name vectors are
// compared element by element.
const TimesCase kTimesCases[] = {
    {"User_Class", {}},
    {"Zone_Class", {"EntryDelay"}},
    {"Partn_Class",
     {"ExitDelay", "TwoTriggerTime", "OtlTime", "DayZoneKeypadTime", "DayZoneOutputTime", "StayEntryDelay"}},
    {"Output_Class", {"OnDelay", "ResetTime", "PulseTime"}},
    {"Kbd_Class", {}},
    {"TZone_Class", {}},
    {"Radio_Class", {}},
    {"Pend_Class", {}},
    {"Numb_Class", {}},
    {"Scene_Class", {}},
    {"Dial_Class", {"MainsFailDelay", "DialHoldoff"}},
    {"Misc_Class", {"RadioSupervisoryPeriod", "ZoneActivationTimeout"}},
};

TEST(Time_Class, NamesTheTimeFieldsOfEachStore)
{
    test::StoreSet stores;
    for (const TimesCase& c : kTimesCases) {
        std::vector<std::string_view> names;
        for (const FieldDef* f : Time_Class::timeFieldsOf(stores.byName(c.store)))
            names.push_back(f->name);
        EXPECT_EQ(names, c.fields) << c.store;
    }
}

} // namespace
} // namespace kvt
