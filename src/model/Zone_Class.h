/*
 * Binds the generic record store to the zone layout and supplies factory defaults per index.
 */
#pragma once
#include "model/RecordStore.h"
#include "model/ZoneRecord.h"

namespace kvt {

class Zone_Class : public RecordStore {
public:
    Zone_Class() : RecordStore(ZoneRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
