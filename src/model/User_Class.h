/*
 * Binds the generic record store to the user layout and supplies factory defaults per index.
 */
#pragma once
#include "model/RecordStore.h"
#include "model/UserRecord.h"

namespace kvt {

class User_Class : public RecordStore {
public:
    User_Class() : RecordStore(UserRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
