/*
 * Finds the settings that play one PA message and serves them as the cells of a table window.
 * messageUses walks the panel's records in a fixed order and hands the references to a
 * UseCollector, which keeps the ones whose number matches. The window holds the current message
 * number and its rows, and refills the rows after each step. The source words come from the view's
 * XList items, so their order there must match the word positions used by the search.
 */
#include "editors/MessageUsage.h"

#include "editors/RecordLabel.h"
#include "model/AreaRecord.h"
#include "model/MiscRecord.h"
#include "model/OutputRecord.h"
#include "model/ZoneRecord.h"

#include <utility>

namespace kvt {

namespace message_window {

const std::vector<std::string>& sourceWords()
{
    // Positions matter: 0 is the zone word, 1 and 2 are the outputs, 3 to 8 the areas and 9 to 16
    // the miscellaneous messages.
    static const std::vector<std::string> words{
        "Active - Zone", "On - Output",   "Off - Output", "Entry - Area", "Exit - Area",    "Arm - Area",
        "Stay - Area",   "Disarm - Area", "OTL - Area",   "Mains Fail",   "Low Battery",    "Panel Tamper",
        "Zone Tamper",   "Pendant Panic", "Keypad Panic", "Keypad Fire",  "Keypad Medical",
    };
    return words;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions{{"Form", "PA Messages"}, {"LabMsg", "Message"}, {"PrevBtn", "Previous"},
                           {"NextBtn", "Next"},     {"DoneBtn", "OK"},     {"CancelBtn", "Cancel"}};
        return buildFormTexts(
            "PAMSGS", captions, {}, {},
            {{"XList.Items", sourceWords()}, {"MTbl.Headings", {"Instance", "Used By", "Low Vol", "Repeat", "Siren"}}});
    }();
    return form;
}

} // namespace message_window

namespace {

class UseCollector {
public:
    UseCollector(int message, const std::vector<std::string>& words) : message_(message), words_(words) {}

    void add(PaMessage pa, size_t word, const std::string& suffix = {})
    {
        // Matches beyond the row limit are dropped without notice, so the order of the add calls
        // decides which uses remain visible.
        if (pa.number != message_ || rows_.size() >= message_window::kRows)
            return;
        // A word list that is too short gives an empty word instead of a read past its end.
        std::string text = word < words_.size() ? words_[word] : std::string();
        rows_.push_back({suffix.empty() ? text : text + " " + suffix, marksOfMode(pa.mode)});
    }
    std::vector<MessageUse> take() { return std::move(rows_); }

private:
    int message_;
    const std::vector<std::string>& words_;
    std::vector<MessageUse> rows_;
};

// Positions of the source words.
constexpr size_t kZoneWord = 0, kOnWord = 1, kOffWord = 2, kFirstAreaWord = 3, kFirstMiscWord = 9;

} // namespace

std::vector<MessageUse> messageUses(const PanelDefinition& panel, int message, const std::vector<std::string>& words)
{
    UseCollector uses(message, words);
    for (size_t z = 0; z < panel.zones.count(); ++z)
        uses.add(panel.zones.record(z).pa(ZoneRecord::PaMessage), kZoneWord, std::to_string(z + 1));
    for (size_t o = 0; o < panel.outputs.count(); ++o) {
        ConstRecord output = panel.outputs.record(o);
        uses.add(output.pa(OutputRecord::OnMessage), kOnWord, std::to_string(o + 1));
        uses.add(output.pa(OutputRecord::OffMessage), kOffWord, std::to_string(o + 1));
    }
    for (size_t a = 0; a < panel.areas.count(); ++a)
        for (size_t g = 0; g < AreaRecord::PaMessages.width / 2u; ++g)
            uses.add(panel.areas.record(a).pa(AreaRecord::PaMessages, g), kFirstAreaWord + g, areaLetter(a));
    for (size_t g = 0; g < MiscRecord::PaMessages.width / 2u; ++g)
        uses.add(panel.misc.record(0).pa(MiscRecord::PaMessages, g), kFirstMiscWord + g);
    return uses.take();
}

MessageWindow::MessageWindow(const PanelDefinition& panel, EditorView& view) : panel_(panel), view_(view) {}

void MessageWindow::FormActivate()
{
    view_.setWindowCaption(view_.caption("Form"));
    message_ = 1;
    fill();
}

void MessageWindow::NextBtnClick()
{
    message_ = message_ % kPaMessageCount + 1;
    fill();
}

void MessageWindow::PrevBtnClick()
{
    // Adding the count less 2 keeps the operand from going negative: message 1 gives 49 % 50 + 1 =
    // 50, and message 2 gives 50 % 50 + 1 = 1.
    message_ = (message_ + kPaMessageCount - 2) % kPaMessageCount + 1;
    fill();
}

void MessageWindow::fill()
{
    view_.setCaption("MsgName", recordLabel(view_.caption("LabMsg"), static_cast<size_t>(message_ - 1)));
    rows_ = messageUses(panel_, message_, view_.items("XList"));
}

std::string MessageWindow::cell(size_t column, size_t row) const
{
    static const std::string kHeadings[] = {"Instance", "Used By", "Low Vol", "Repeat", "Siren"};
    if (column >= std::size(kHeadings))
        return {};
    if (row == 0)
        return kHeadings[column];
    // Tested before the row limit, so blank table rows still show their number.
    if (column == 0)
        return std::to_string(row);
    if (row > rows_.size())
        return {};
    const MessageUse& use = rows_[row - 1];
    const bool marks[] = {use.marks.lowVolume, use.marks.repeat, use.marks.siren};
    // Column 1 is picked before marks is indexed, so column - 2 stays within 0 to 2.
    return column == 1 ? use.usedBy.substr(0, 100) : (marks[column - 2] ? "X" : "");
}

} // namespace kvt
