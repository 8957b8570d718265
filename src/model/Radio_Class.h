/*
 * Joins RecordStore to the radio layout, with the factory values as its one addition.
 */
#pragma once
#include "model/RadioRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Radio_Class : public RecordStore {
public:
    Radio_Class() : RecordStore(RadioRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
