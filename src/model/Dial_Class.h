/*
 * Ties RecordStore to the dial record layout and supplies that record's factory values.
 */
#pragma once
#include "model/DialRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Dial_Class : public RecordStore {
public:
    Dial_Class() : RecordStore(DialRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
