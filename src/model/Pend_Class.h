/*
 * Couples RecordStore with the pendant layout, leaving only the factory values to supply.
 */
#pragma once
#include "model/PendantRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Pend_Class : public RecordStore {
public:
    Pend_Class() : RecordStore(PendantRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
