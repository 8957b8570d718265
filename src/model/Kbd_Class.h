/*
 * Ties RecordStore to the keypad record layout and supplies each keypad's factory values.
 */
#pragma once
#include "model/KeypadRecord.h"
#include "model/RecordStore.h"

namespace kvt {

class Kbd_Class : public RecordStore {
public:
    Kbd_Class() : RecordStore(KeypadRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
