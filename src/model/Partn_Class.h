/*
 * Binds RecordStore to the area layout; loading, saving and change tracking are inherited.
 */
#pragma once
#include "model/AreaRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Partn_Class : public RecordStore {
public:
    Partn_Class() : RecordStore(AreaRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
