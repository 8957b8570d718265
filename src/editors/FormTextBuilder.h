#pragma once
// How an editor's built-in texts are put together: one key per translatable property
// ("UserBtn.Caption", "UserDetail.Hint") and one list per item list ("OptsGrp.Items"), in the
// text container of the language files (locale/FormTexts.h). The window takes its texts from
// here and the language file generator writes them out, so both see the same words.

#include "editors/ControlBinding.h"
#include "locale/FormTexts.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvt {

// The label of a numeric or time field carries the field's caption under this name.
std::string labelOf(std::string_view control);

// The caption of a component in a form's texts ("Form" -> "Zone Configuration"); empty if none.
std::string captionIn(const FormTexts& form, std::string_view component);

// Captions and hints given as (component, text) pairs.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// A form's texts: the given captions and hints, then the captions, hints and item lists of
// its binding rows. The first text given for a key is kept.
FormTexts buildFormTexts(std::string section, const TextPairs& captions, const TextPairs& hints,
                         const BindingTable& bindings, std::vector<TextList> lists = {});

// The buttons every record editor has.
TextPairs recordEditorButtons();

} // namespace kvt
