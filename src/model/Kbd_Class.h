#pragma once
#include "model/RecordStore.h"
#include "model/KeypadRecord.h"

namespace kvt {

class Kbd_Class : public RecordStore {
public:
    Kbd_Class() : RecordStore(KeypadRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
