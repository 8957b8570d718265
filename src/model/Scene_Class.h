/*
 * Ties the generic record store to the scene layout and supplies its per-record factory values.
 */
#pragma once
#include "model/RecordStore.h"
#include "model/SceneRecord.h"

namespace kvt {

class Scene_Class : public RecordStore {
public:
    Scene_Class() : RecordStore(SceneRecord::kLayout) {}

protected:
    void factoryDefault(Record record, size_t index) override;
};

} // namespace kvt
