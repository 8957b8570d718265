/*
 * Binds the generic record store to the time-zone layout and gives it factory defaults.
 */
#pragma once
#include "model/RecordStore.h"
#include "model/TimeZoneRecord.h"

namespace kvt {

class TZone_Class : public RecordStore {
public:
    TZone_Class() : RecordStore(TimeZoneRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
