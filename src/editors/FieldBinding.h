#pragma once
// The one routine that fills controls from a record and writes them back, by walking a binding
// table. Storing writes each field from its control; a control that still shows what it was
// given writes the same bytes back, so an untouched record stays byte for byte the same.

#include "editors/ControlBinding.h"
#include "editors/EditorView.h"
#include "model/Record.h"

#include <span>

namespace kvt {

void showField(EditorView& view, const ControlBinding& binding, ConstRecord record);
void storeField(const EditorView& view, const ControlBinding& binding, Record record);

void showFields(EditorView& view, std::span<const ControlBinding> table, ConstRecord record);
void storeFields(const EditorView& view, std::span<const ControlBinding> table, Record record);

// The radio item that shows a code, and the code an item stands for (CodedRadio rows).
size_t itemOfCode(const ControlBinding& binding, uint32_t code);
uint8_t codeOfItem(const ControlBinding& binding, int64_t item);

} // namespace kvt
