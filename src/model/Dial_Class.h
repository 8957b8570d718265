#pragma once
#include "model/RecordStore.h"
#include "model/DialRecord.h"

namespace kvt {

class Dial_Class : public RecordStore {
public:
    Dial_Class() : RecordStore(DialRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
