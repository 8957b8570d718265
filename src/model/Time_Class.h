#pragma once
// The times: no record of their own. The times editor and the report's "Times" section gather
// them from the zone, area, output, dialler and miscellaneous records; this store only names
// them, so it reads, writes and defaults nothing and never counts as changed.

#include "model/AreaRecord.h"
#include "model/DialRecord.h"
#include "model/MiscRecord.h"
#include "model/OutputRecord.h"
#include "model/Print_Base.h"
#include "model/RecordStore.h"
#include "model/ZoneRecord.h"

#include <span>

namespace kvt {

class Time_Class : public Print_Base {
public:
    // The fields the times editor shows and its Default button restores, per store
    // (for RecordStore::restoreFieldsDefault).
    static constexpr const FieldDef* kZoneTimeFields[] = {&ZoneRecord::EntryDelay};
    static constexpr const FieldDef* kAreaTimeFields[] = {
        &AreaRecord::ExitDelay,         &AreaRecord::TwoTriggerTime,    &AreaRecord::OtlTime,
        &AreaRecord::DayZoneKeypadTime, &AreaRecord::DayZoneOutputTime, &AreaRecord::StayEntryDelay,
    };
    static constexpr const FieldDef* kOutputTimeFields[] = {&OutputRecord::OnDelay, &OutputRecord::ResetTime,
                                                            &OutputRecord::PulseTime};
    static constexpr const FieldDef* kDialTimeFields[] = {&DialRecord::MainsFailDelay, &DialRecord::DialHoldoff};
    static constexpr const FieldDef* kMiscTimeFields[] = {&MiscRecord::RadioSupervisoryPeriod,
                                                          &MiscRecord::ZoneActivationTimeout};

    struct StoreTimes {
        const RecordLayout* store;
        std::span<const FieldDef* const> fields;
    };
    // All of them, store by store: zones, areas, outputs, dialler, miscellaneous.
    static constexpr StoreTimes kTimeFields[] = {
        {&ZoneRecord::kLayout, kZoneTimeFields},     {&AreaRecord::kLayout, kAreaTimeFields},
        {&OutputRecord::kLayout, kOutputTimeFields}, {&DialRecord::kLayout, kDialTimeFields},
        {&MiscRecord::kLayout, kMiscTimeFields},
    };

    // The time fields of one store; none for a store without times.
    static std::span<const FieldDef* const> timeFieldsOf(const RecordStore& store)
    {
        for (const StoreTimes& entry : kTimeFields)
            if (entry.store->storeName == store.layout().storeName)
                return entry.fields;
        return {};
    }

    void LoadFromStream(ByteReader&, uint16_t) override {}
    void SaveToStream(ByteWriter&, bool) override {}
    bool IsUnchanged() const override { return true; }
    void SetDefaults(bool) override {}
};

} // namespace kvt
