#pragma once
// `TOutsConfig`: the eight outputs, and from the outputs' side the output function bytes that
// live in the area records (the same bytes the areas editor shows).

#include "editors/AreaSidePages.h"
#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

namespace kvt {

namespace output_editor {
// The check list of area `letter` ("OutAChecks").
std::string areaChecks(const std::string& letter);
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace output_editor

class OutputEditor : public RecordEditor {
public:
    OutputEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);

protected:
    void prepare() override;
    void showFields(ConstRecord record) override;
    void storeFields(Record record) override;

private:
    AreaSidePages areaPages_;
};

} // namespace kvt
