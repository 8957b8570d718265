#pragma once
// `TMsgs_Form`: for one of the 50 PA messages, which settings use it, in a fixed order (zones,
// outputs' on and off messages, the areas' six, the miscellaneous eight), at most 20 rows.

#include "editors/EditorView.h"
#include "editors/FormTextBuilder.h"
#include "editors/PaModeBoxes.h"
#include "model/PanelDefinition.h"

#include <string>
#include <vector>

namespace kvt {

struct MessageUse {
    std::string usedBy;
    PaModeBoxes marks;

    friend bool operator==(const MessageUse&, const MessageUse&) = default;
};

namespace message_window {
inline constexpr size_t kRows = 20;
inline constexpr size_t kSourceWordCount = 17;
// The hidden list XList: the 17 source words in the order above.
const std::vector<std::string>& sourceWords();
const FormTexts& texts(); // section "PAMSGS"
} // namespace message_window

// The rows for message `message` (1 to 50), built with the (translated) source words.
std::vector<MessageUse> messageUses(const PanelDefinition& panel, int message, const std::vector<std::string>& words);

// The window's state: the message shown and its table, Previous and Next wrapping 1 to 50.
class MessageWindow {
public:
    MessageWindow(const PanelDefinition& panel, EditorView& view);

    void FormActivate();
    void NextBtnClick();
    void PrevBtnClick();

    int message() const { return message_; }
    const std::vector<MessageUse>& rows() const { return rows_; }
    // Cell text of the table: row 0 is the heading row; columns 0 "Instance", 1 "Used By",
    // 2 to 4 the marks ("X" or empty).
    std::string cell(size_t column, size_t row) const;

private:
    void fill();

    const PanelDefinition& panel_;
    EditorView& view_;
    int message_ = 1;
    std::vector<MessageUse> rows_;
};

} // namespace kvt
