/*
 * Builds the functions that row calls with a record index to get the text of one field. They hold
 * references to the store and the field, not copies, so both must outlive the function; markRows,
 * for one, uses each within a single row call.
 */
#include "report/StoreColumns.h"

#include "report/ReportValues.h"

namespace kvt::report {

ValueOf textOf(const RecordStore& store, const FieldDef& field)
{
    return [&store, &field](size_t i) { return store.record(i).text(field); };
}

ValueOf decimalOf(const RecordStore& store, const FieldDef& field)
{
    return [&store, &field](size_t i) { return std::to_string(store.record(i).number(field)); };
}

ValueOf markOf(const RecordStore& store, const FieldDef& field)
{
    return [&store, &field](size_t i) { return std::string(mark(store.record(i).flag(field))); };
}

ValueOf maskOf(const RecordStore& store, const FieldDef& field)
{
    // The cast keeps the low eight bits, one for each position mask can print.
    return [&store, &field](size_t i) { return mask(static_cast<uint8_t>(store.record(i).number(field))); };
}

ValueOf hexOf(const RecordStore& store, const FieldDef& field, int width)
{
    return [&store, &field, width](size_t i) { return hex(store.record(i).number(field), width); };
}

void markRows(OurPrin& p, size_t firstItem, std::span<const FieldDef* const> fields, double labelX,
              std::span<const double> columns, Group group, const RecordStore& store)
{
    // The array's order must follow the captions: with firstItem 4, fields[2] prints under caption
    // 6.
    for (size_t k = 0; k < fields.size(); ++k)
        row(p, firstItem + k, labelX, columns, group, markOf(store, *fields[k]));
}

} // namespace kvt::report
