#pragma once
// The usual column values of a row: one field of each record of a store, written as the report
// writes that kind of value.

#include "model/RecordStore.h"
#include "report/ReportRows.h"

namespace kvt::report {

ValueOf textOf(const RecordStore& store, const FieldDef& field);
ValueOf decimalOf(const RecordStore& store, const FieldDef& field);
ValueOf markOf(const RecordStore& store, const FieldDef& field);
ValueOf maskOf(const RecordStore& store, const FieldDef& field);
ValueOf hexOf(const RecordStore& store, const FieldDef& field, int width = 2);

// Mark rows for consecutive captions: fields[k] under caption firstItem + k.
void markRows(OurPrin& p, size_t firstItem, std::span<const FieldDef* const> fields, double labelX,
              std::span<const double> columns, Group group, const RecordStore& store);

} // namespace kvt::report
