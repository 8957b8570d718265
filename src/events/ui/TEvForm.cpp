/*
 * Turns the shared event buffer into the rows the viewer shows. Decode reads the buffer into
 * list_, then updates the location, the buttons and the table; fillTable keeps in shown_ the list
 * positions that pass the filter and writes a row for each. A changed filter needs only fillTable,
 * while a changed buffer needs Decode. The event data is held by reference, so the caller's
 * objects must outlive the form.
 */
#include "events/ui/TEvForm.h"

#include "events/CsvExportSummary.h"

#include "events/EventTable.h"
#include "events/EventViewerRules.h"
#include "protocol/PanelProtocol.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace kvt::ui {
namespace {

std::vector<std::string> builtInEventTexts()
{
    std::vector<std::string> texts;
    for (size_t n = 0; n < EList::kCount; ++n)
        texts.emplace_back(EList::defaultText(n));
    return texts;
}

std::vector<std::string> builtInHeadings()
{
    std::vector<std::string> headings;
    for (const EventTableColumn& column : kEventTableColumns)
        headings.emplace_back(column.heading);
    return headings;
}

// Event texts and locations are kept in the Western code page, one byte a character.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The item has no owner yet: fillTable passes it to setItem, and the table then owns and deletes
// it.
QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(latin1(text));
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

// build has to come first, since textsRestored and Decode write to the widgets it makes. The lists
// given to finishBuild carry the keys under which textsRestored reads them.
TEvForm::TEvForm(TDMod& dataModule, PanelProtocol* protocol, EventViewerData data, const OperatorRights& rights,
                 QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), protocol_(protocol), data_(data), rights_(rights)
{
    build();
    finishBuild({{kEList, builtInEventTexts()},
                 {kHeadings, builtInHeadings()},
                 {kKinds, eventKindNames()},
                 {kCsvExport, builtInCsvExportTexts()}});
    restoreTexts();
    Decode();
}

// Each loop ends at the shorter of the restored list and the program's own, so a short list leaves
// the remaining texts as they were and surplus entries are ignored.
void TEvForm::textsRestored()
{
    setWindowTitle(EvCaption->text());
    const std::vector<std::string> texts = items(kEList);
    for (size_t n = 0; n < texts.size() && n < EList::kCount; ++n)
        eventTexts_.setText(n, texts[n]);
    const std::vector<std::string> headings = items(kHeadings);
    for (size_t n = 0; n < headings.size() && n < kEventTableColumns.size(); ++n)
        EvGrid->horizontalHeaderItem(static_cast<int>(n))->setText(QString::fromStdString(headings[n]));
    const std::vector<std::string> kinds = items(kKinds);
    for (size_t n = 0; n < kinds.size() && n < kEventKindCount; ++n)
        FilterKind->setItemText(static_cast<int>(n), QString::fromStdString(kinds[n]));
}

bool TEvForm::online() const { return protocol_ != nullptr && protocol_->connected() && protocol_->codeAccepted(); }

void TEvForm::Decode()
{
    list_.Decode(data_.buffer);
    showLocation();
    applyButtons();
    fillTable();
}

void TEvForm::applyButtons()
{
    const EventViewerButtons buttons = eventViewerButtons(data_.fromFile.has_value(), online(), rights_);
    RefreshBtn->setEnabled(buttons.refresh);
    ClearBtn->setEnabled(buttons.clear);
    PrintBtn->setEnabled(buttons.print);
    // Export goes with the other ways events leave the program.
    ExportBtn->setEnabled(rights_.has(Right::ImportExportEvents));
}

void TEvForm::showLocation()
{
    EvLocn->setText(latin1(data_.location));
    locationShown_->setText(EvLocn->text());
    // A hidden label takes no room in the layout, so an empty location leaves no gap above the
    // filter.
    locationShown_->setVisible(!data_.location.empty());
}

EventFilter TEvForm::filter() const
{
    EventFilter wanted;
    wanted.text = FilterText->text().toLatin1().toStdString();
    // Only a field that parses as a number sets the item: "12" gives 12, an empty field keeps the
    // default of EventFilter.
    bool isNumber = false;
    const unsigned item = FilterItem->text().toUInt(&isNumber);
    if (isNumber)
        wanted.item = item;
    // A combo box without a selection has index -1, which becomes 0 here. The index is cast
    // directly, so the entries must stand in the order of EventKind.
    wanted.kind = static_cast<EventKind>(std::max(0, FilterKind->currentIndex()));
    return wanted;
}

void TEvForm::fillTable()
{
    shown_ = filterEvents(list_.lines(), filter(), eventTexts_);
    EvGrid->setRowCount(static_cast<int>(shown_.size()));
    for (size_t row = 0; row < shown_.size(); ++row) {
        const size_t position = shown_[row];
        // The number comes from the whole list, not from the table: if only positions 4 and 9 pass
        // the filter, rows 0 and 1 are numbered 5 and 10.
        const EventTableRow text = eventTableRow(position + 1, list_.lines()[position], eventTexts_);
        const int r = static_cast<int>(row);
        EvGrid->setItem(r, 0, cell(text.number, Qt::AlignRight | Qt::AlignVCenter));
        EvGrid->setItem(r, 1, cell(text.date));
        EvGrid->setItem(r, 2, cell(text.time));
        EvGrid->setItem(r, 3, cell(text.details));
    }
}

} // namespace kvt::ui
