#pragma once
// `TPartnForm`: the three areas, with the 8 x 14 matrix of how each area drives each output
// and the keypads whose Arm and Stay keys are active.

#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

namespace kvt {

namespace area_editor {
// The check list of output k (1 to 8) and its page label.
std::string outputChecks(size_t output);
std::string outputPageLabel(size_t output);
// The 14 output function items, the same on every output page.
const std::vector<std::string>& outputFunctionItems();

const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace area_editor

class AreaEditor : public RecordEditor {
public:
    AreaEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);

protected:
    void prepare() override;
    void showFields(ConstRecord record) override;
};

} // namespace kvt
