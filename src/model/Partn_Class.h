#pragma once
#include "model/RecordStore.h"
#include "model/AreaRecord.h"

namespace kvt {

class Partn_Class : public RecordStore {
public:
    Partn_Class() : RecordStore(AreaRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
