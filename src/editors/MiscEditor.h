#pragma once
// `TMiscForm`: the one miscellaneous record and the site notes. The notes are outside the
// stores' unchanged test, so a changed memo marks the site details as modified instead.

#include "editors/ControlBinding.h"
#include "editors/FormEditor.h"
#include "editors/FormTextBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace kvt {

namespace misc_editor {
inline constexpr std::string_view kMemo = "Memo";
const BindingTable& bindings();
const FormTexts& texts(); // section "MISC"
} // namespace misc_editor

// The memo's text (lines joined by line feeds) and back.
std::string notesText(const std::vector<std::string>& lines);
std::vector<std::string> notesLines(std::string_view text);

class MiscEditor : public FormEditor {
public:
    // `markSiteModified` sets the main window's site-details modified flag.
    MiscEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login,
               std::function<void()> markSiteModified);

protected:
    void prepare() override;
    void fill() override;
    void store() override;
    void restoreDefaults() override;

private:
    std::function<void()> markSiteModified_;
    std::string loadedNotes_;
};

} // namespace kvt
