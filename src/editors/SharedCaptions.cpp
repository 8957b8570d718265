/*
 * Spreads the texts of one control to others that should read the same, and builds the numbered
 * control names this needs. The copies read the view's present captions, so the source must have
 * its final text beforehand.
 */
#include "editors/SharedCaptions.h"

namespace kvt {

void copyCaption(EditorView& view, std::string_view from, std::string_view to)
{
    view.setCaption(to, view.caption(from));
}

void copyItems(EditorView& view, std::string_view from, std::string_view to) { view.setItems(to, view.items(from)); }

std::string paGroupLabel(int group) { return "LabMsg" + std::to_string(group); }

std::array<std::string, 3> paGroupBoxes(int group)
{
    const std::string n = std::to_string(group);
    // The order matters: copyPaGroupCaptions pairs the boxes of two groups by position.
    return {"ChkVol" + n, "ChkRpt" + n, "ChkSir" + n};
}

void copyPaGroupCaptions(EditorView& view, int first, int last)
{
    const auto firstBoxes = paGroupBoxes(first);
    // Starts after the source group; with `last` equal to `first` nothing is copied.
    for (int group = first + 1; group <= last; ++group) {
        copyCaption(view, paGroupLabel(first), paGroupLabel(group));
        const auto boxes = paGroupBoxes(group);
        for (size_t i = 0; i < boxes.size(); ++i)
            copyCaption(view, firstBoxes[i], boxes[i]);
    }
}

std::string describedOr(std::string_view description, std::string_view word, std::string_view number)
{
    if (!description.empty())
        return std::string(description);
    return std::string(word) + " " + std::string(number);
}

} // namespace kvt
