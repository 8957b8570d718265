#pragma once
// The "Area Details" pages of the outputs and keypads editors: per area A, B, C a page label
// (the area's description, or the hidden word label and the letter) and controls that show and
// store bytes of the area records for the displayed output or keypad.

#include "editors/ControlBinding.h"
#include "editors/EditorView.h"
#include "model/Partn_Class.h"

#include <functional>
#include <string>

namespace kvt {

class AreaSidePages {
public:
    // Builds the binding rows of one area page for the displayed record's index.
    using PageBindings = std::function<BindingTable(const std::string& letter, size_t recordIndex)>;

    AreaSidePages(Partn_Class& areas, std::string wordLabel, PageBindings bindings);

    void show(EditorView& view, size_t recordIndex) const;
    void store(const EditorView& view, size_t recordIndex) const;

    static std::string pageLabel(const std::string& letter) { return "P" + letter + "Lab"; }

private:
    Partn_Class& areas_;
    std::string wordLabel_;
    PageBindings bindings_;
};

} // namespace kvt
