/*
 * Resets a time zone to no description, no days, not inverted and zero times, whatever its index.
 */
#include "model/TZone_Class.h"

namespace kvt {

void TZone_Class::factoryDefault(Record r, size_t)
{
    using namespace TimeZoneRecord;

    r.setText(Description, "");
    for (const FieldDef* f : {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday, &Inverted})
        r.setFlag(*f, false);
    r.setNumber(StartTime, 0);
    r.setNumber(EndTime, 0);
}

} // namespace kvt
