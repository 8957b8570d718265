/*
 * Resets one radio record to no description, no learnt code and zero flags and type.
 */
#include "model/Radio_Class.h"

#include <algorithm>

namespace kvt {

void Radio_Class::factoryDefault(Record r, size_t)
{
    using namespace RadioRecord;

    r.setText(Description, "");
    std::ranges::fill(r.raw(RadioCode), kNoCode);
    r.setNumber(Flags, 0);
    r.setNumber(RadioType, 0);
}

} // namespace kvt
