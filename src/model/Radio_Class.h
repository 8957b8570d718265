#pragma once
#include "model/RecordStore.h"
#include "model/RadioRecord.h"

namespace kvt {

class Radio_Class : public RecordStore {
public:
    Radio_Class() : RecordStore(RadioRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
