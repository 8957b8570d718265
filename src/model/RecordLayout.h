#pragma once
#include "model/FieldDef.h"

#include <span>
#include <string_view>

namespace kvt {

// The shape of one store: its name, how many records, how long each, and its field table.
struct RecordLayout {
    std::string_view storeName;
    size_t recordCount;
    size_t recordSize;
    std::span<const FieldDef* const> fields;

    size_t bytesPerCopy() const { return recordCount * recordSize; }

    const FieldDef* find(std::string_view fieldName) const
    {
        for (const FieldDef* f : fields)
            if (!isReserved(*f) && f->name == fieldName)
                return f;
        return nullptr;
    }
};

} // namespace kvt
