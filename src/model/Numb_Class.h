/*
 * Ties RecordStore to the phone-number layout; factory values depend on the record index.
 */
#pragma once
#include "model/NumberRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Numb_Class : public RecordStore {
public:
    Numb_Class() : RecordStore(NumberRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
