#pragma once
#include "model/RecordStore.h"
#include "model/NumberRecord.h"

namespace kvt {

class Numb_Class : public RecordStore {
public:
    Numb_Class() : RecordStore(NumberRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
