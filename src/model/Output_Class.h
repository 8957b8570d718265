/*
 * Ties the generic RecordStore to the output layout and adds only the factory values.
 */
#pragma once
#include "model/OutputRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Output_Class : public RecordStore {
public:
    Output_Class() : RecordStore(OutputRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
