#include "model/Scene_Class.h"

namespace kvt {

void Scene_Class::factoryDefault(Record r, size_t index)
{
    using namespace SceneRecord;
    const bool first = index == 0;

    // Scenario 1's description survives a reset.
    if (!first)
        r.setText(Description, "");
    r.setText(Instructions, first ? "17" : "");
    r.setNumber(Retries, 10);
}

} // namespace kvt
