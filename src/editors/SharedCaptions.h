#pragma once
// Texts that several controls of a window share: only the first of them is translated, and the
// editor copies it to the others when it opens.

#include "editors/EditorView.h"

#include <array>
#include <string>
#include <string_view>

namespace kvt {

void copyCaption(EditorView& view, std::string_view from, std::string_view to);
void copyItems(EditorView& view, std::string_view from, std::string_view to);
// The PA message groups `first` to `last` name their label LabMsg<n> and boxes ChkVol<n>,
// ChkRpt<n>, ChkSir<n>; group `first`'s captions go to the others.
void copyPaGroupCaptions(EditorView& view, int first, int last);
std::string paGroupLabel(int group);
std::array<std::string, 3> paGroupBoxes(int group);

// A page label: the record's description, or when it is empty the word, a blank and the number.
std::string describedOr(std::string_view description, std::string_view word, std::string_view number);

} // namespace kvt
