#pragma once
// The stores of one site addressed by store class name, for table-driven tests.

#include "model/PanelDefinition.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kvt::test {

struct StoreSet : PanelDefinition {
    const std::array<RecordStore*, kStoreCount>& all() { return stores(); }

    RecordStore& byName(std::string_view name)
    {
        if (RecordStore* s = findStore(name))
            return *s;
        throw std::invalid_argument("no store " + std::string(name));
    }
};

} // namespace kvt::test
