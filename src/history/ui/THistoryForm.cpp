/*
 * Lists history records in one grid and shows in another what the selected record changed or how
 * two records differ. fillRecords() loads records_ and the rows; each change of selection then
 * goes through showSelection(), which also decides whether the load button is enabled. database_
 * is borrowed from the SiteHistory and stays null when opening fails, which leaves the window
 * usable but empty. LoadVersionBtnClick() copies a recorded configuration into the site and closes
 * the window.
 */
#include "history/ui/THistoryForm.h"

#include "history/HistoryExchange.h"

#include "ui/QtText.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <chrono>
#include <exception>

namespace kvt::ui {
namespace {

// The values are indexes into builtInMessages() and into the language file's list, so the three
// orders must match. A new message belongs at the end: one put in between would shift the texts of
// existing language files.
enum Message : size_t {
    CannotOpen,
    SelectOneOrTwo,
    NothingChanged,
    ChangesOfOne,
    DifferencesOfTwo,
    FirstOfSite,
    FirstInList,
    ConflictKind
};

std::vector<std::string> builtInMessages()
{
    return {"The site history cannot be opened:",
            "Select one record to see its changes, or two to compare them.",
            "No field changed.",
            "Changes of the selected record",
            "Differences from the older to the newer record",
            "The site's first record: there is no earlier configuration to compare it with.",
            "first",
            "Conflict"};
}

// In the order of TransferKind.
std::vector<std::string> builtInKinds() { return {"FROM Panel", "TO Panel", "Update", "Clock", "Events"}; }

std::vector<std::string> builtInRecordHeadings() { return {"Time", "Operator", "Kind", "Site", "Changes"}; }
std::vector<std::string> builtInChangeHeadings() { return {"Field", "Change"}; }

QString localTime(HistoryTime time)
{
    // The count is taken as seconds, which fits the whole seconds that now() produces. Records
    // hold UTC; the conversion to local time is for display alone.
    return QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count())
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void setHeadings(QTableWidget& table, const std::vector<std::string>& headings)
{
    QStringList labels;
    for (const std::string& heading : headings)
        labels << qs(heading);
    table.setHorizontalHeaderLabels(labels);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The item has no owner until setItem() hands it to the table, so each result must go straight
    // into a grid.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

HistoryTime now() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

const char* const kAllSitesKey = "AllSitesBox.Checked";

} // namespace

THistoryForm::THistoryForm(TDMod& dataModule, SiteHistory& history, const OperatorLogin& login, HistoryWindowSite site,
                           HistoryLoadSteps steps, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), login_(login), site_(std::move(site)),
      steps_(std::move(steps))
{
    // The order matters: the widgets must exist before texts are put in them, the check box must
    // have its stored state before fillRecords() reads it, and the history must be open before it
    // is listed.
    build();
    finishBuild({{kMessages, builtInMessages()},
                 {kKinds, builtInKinds()},
                 {kRecordHeadings, builtInRecordHeadings()},
                 {kChangeHeadings, builtInChangeHeadings()}});
    restoreTexts();
    SiteName->setText(qs(site_.name));
    AllSitesBox->setChecked(dataModule.formState(kStateSection, kAllSitesKey).value_or("0") == "1");
    openHistory(history);
    fillRecords();
}

void THistoryForm::textsRestored()
{
    setHeadings(*RecordGrid, items(kRecordHeadings));
    setHeadings(*ChangeGrid, items(kChangeHeadings));
    // The captions start from the built-in texts each time, so none from a previously restored
    // language is left over where the current one has no text.
    std::vector<FormTexts> captionTexts = FieldCaptions::builtInTexts();
    for (FormTexts& texts : captionTexts)
        dataModule().restoreTexts(texts);
    captions_ = FieldCaptions(std::move(captionTexts));
}

void THistoryForm::openHistory(SiteHistory& history)
{
    // Why there is nothing to list, or what the opening had to mend.
    std::string shown;
    try {
        // The SiteHistory owns this object and frees it in check() when it finds damage and in
        // record() when that fails, so neither may run on it while the window is in use.
        database_ = &history.database(now());
        // A notice can appear although opening succeeded: the damaged file was set aside, and the
        // grids stay enabled for the new one.
        shown = describeOpening(*database_);
    } catch (const std::exception& e) {
        shown = item(kMessages, CannotOpen) + "\n" + history.file().string() + ": " + e.what();
    }
    ReasonText->setText(qs(shown));
    ReasonText->setVisible(!shown.empty());
    for (QWidget* widget :
         {static_cast<QWidget*>(AllSitesBox), static_cast<QWidget*>(RecordGrid), static_cast<QWidget*>(ChangeGrid)})
        widget->setEnabled(database_ != nullptr);
}

void THistoryForm::AllSitesBoxClick()
{
    dataModule().setFormState(kStateSection, kAllSitesKey, AllSitesBox->isChecked() ? "1" : "0");
    fillRecords();
}

void THistoryForm::fillRecords()
{
    // Cleared first, so that a failed query leaves an empty list and not the records of the
    // previous filter.
    records_.clear();
    if (database_ != nullptr) {
        try {
            records_ = kvt::listedRecords(*database_, site_.name, AllSitesBox->isChecked());
        } catch (const std::exception& e) {
            showNote(e.what());
        }
    }
    // The grid's signals are held back while its rows and records_ are brought into step;
    // showSelection() then runs once at the end. Row n must stay records_[n], because
    // selectedRecords() looks records up by row number.
    const QSignalBlocker quiet(RecordGrid);
    RecordGrid->clearSelection();
    RecordGrid->setRowCount(static_cast<int>(records_.size()));
    for (size_t row = 0; row < records_.size(); ++row)
        fillRecordRow(static_cast<int>(row), records_[row]);
    showSelection();
}

void THistoryForm::fillRecordRow(int row, const HistoryRecord& record)
{
    const HistoryFacts& facts = record.facts;
    RecordGrid->setItem(row, TimeColumn, cell(localTime(facts.time)));
    RecordGrid->setItem(row, OperatorColumn, cell(qs(facts.operatorName)));
    // A version that arrived second at the company, kept whole beside the one kept as current.
    bool conflict = false;
    try {
        conflict = database_ != nullptr && isConflictRecord(*database_, record.id);
    } catch (const std::exception&) {
        // A file of an older program kept read-only has no record of it: no conflicts then.
    }
    RecordGrid->setItem(row, KindColumn, cell(conflict ? qs(message(ConflictKind)) : qs(kindText(facts.kind))));
    RecordGrid->setItem(row, SiteColumn, cell(qs(facts.site)));
    // The first record of a site has nothing to be compared with, so it shows a word where a 0
    // would suggest an unchanged configuration.
    const QString changes = record.firstOfSite ? qs(message(FirstInList)) : QString::number(record.changeCount);
    RecordGrid->setItem(row, ChangesColumn, cell(changes, Qt::AlignRight | Qt::AlignVCenter));
}

std::string THistoryForm::kindText(TransferKind kind) const
{
    const std::string text = item(kKinds, static_cast<size_t>(kind));
    // When the language file has no text for the kind, the history file's own word, such as
    // "clock", is shown.
    return text.empty() ? std::string(transferKindName(kind)) : text;
}

void THistoryForm::selectRows(const std::vector<int>& rows)
{
    const QSignalBlocker quiet(RecordGrid);
    RecordGrid->clearSelection();
    // Rows are added through the selection model with Select, which keeps those already chosen, so
    // that two records can be selected for comparison. As signals are blocked, the handler is
    // called by hand once all are in.
    for (int row : rows)
        RecordGrid->selectionModel()->select(RecordGrid->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    RecordGridSelect();
}

void THistoryForm::RecordGridSelect() { showSelection(); }

std::vector<HistoryRecord> THistoryForm::selectedRecords() const
{
    std::vector<HistoryRecord> selected;
    // Returns copies, so the result stays valid when records_ is filled again. Rows outside
    // records_ are skipped.
    for (const QModelIndex& index : RecordGrid->selectionModel()->selectedRows())
        if (index.row() >= 0 && static_cast<size_t>(index.row()) < records_.size())
            selected.push_back(records_[static_cast<size_t>(index.row())]);
    return selected;
}

void THistoryForm::showSelection()
{
    const std::vector<HistoryRecord> selected = selectedRecords();
    // Set before the early return below, so the button is also disabled when there is no database.
    LoadVersionBtn->setEnabled(database_ != nullptr && mayLoadVersion(login_, selected));
    // Emptied before anything else is decided, so that lines of the previous selection never
    // remain under a new heading.
    ChangeGrid->setRowCount(0);
    if (database_ == nullptr)
        return;
    std::vector<int64_t> ids;
    for (const HistoryRecord& record : selected)
        ids.push_back(record.id);
    const SelectionView view = viewOfSelection(*database_, ids);
    ChangesLab->setText(qs(changesHeading(view.shows)));
    if (view.shows == SelectionShows::Nothing)
        return;
    if (view.shows == SelectionShows::TooMany)
        return showNote(item(kMessages, SelectOneOrTwo));
    if (!view.failure.empty())
        return showNote(view.failure);
    // Tested before the empty list: a first record without lines would otherwise be reported as
    // "No field changed".
    if (view.shows == SelectionShows::Changes && isFirstOfSite(selected))
        return showNote(message(FirstOfSite));
    if (view.lines.empty())
        return showNote(item(kMessages, NothingChanged));
    showChangeLines(view.lines);
}

std::string THistoryForm::message(size_t index) const
{
    // A language file written before a message was added lacks it.
    const std::string text = item(kMessages, index);
    // The built-in text at the same index stands in; at() throws for an index that has no built-in
    // text either.
    return text.empty() ? builtInMessages().at(index) : text;
}

std::string THistoryForm::changesHeading(SelectionShows shows) const
{
    if (shows == SelectionShows::Changes)
        return item(kMessages, ChangesOfOne);
    if (shows == SelectionShows::Differences)
        return item(kMessages, DifferencesOfTwo);
    // With nothing or too much selected, the label goes back to its ordinary caption.
    return texts().textOr("ChangesLab.Caption", "");
}

void THistoryForm::showChangeLines(const std::vector<std::string>& lines)
{
    ChangeGrid->setRowCount(static_cast<int>(lines.size()));
    for (size_t n = 0; n < lines.size(); ++n) {
        const int row = static_cast<int>(n);
        // The first column shows the caption of the field that the line names, the second the
        // whole line as recorded.
        ChangeGrid->setItem(row, 0, cell(qs(captions_.captionOf(changedName(lines[n])))));
        ChangeGrid->setItem(row, 1, cell(qs(lines[n])));
    }
}

void THistoryForm::showNote(const std::string& note)
{
    ChangeGrid->setRowCount(1);
    ChangeGrid->setItem(0, 0, cell(qs(note)));
    // The note takes one row and spans both columns, so a long text is not squeezed into the field
    // column.
    ChangeGrid->setSpan(0, 0, 1, 2);
}

bool THistoryForm::LoadVersionBtnClick()
{
    const std::vector<HistoryRecord> selected = selectedRecords();
    // Checked again although the button is disabled in these cases, since the method can also be
    // called directly. Taking front() below relies on mayLoadVersion() refusing an empty
    // selection.
    if (database_ == nullptr || !mayLoadVersion(login_, selected))
        return false;
    // Asked before loading, because loading overwrites the site's details and panel. A refusal
    // leaves both as they were; a step that was not supplied is skipped.
    if (steps_.askToSaveFirst && !steps_.askToSaveFirst())
        return false;
    const HistoryRecord& chosen = selected.front();
    // On failure the window stays open, and the caller's loaded step is not told of a new
    // configuration.
    if (!runReporting([&] { loadRecordedConfiguration(*database_, chosen.id, site_.details, site_.panel); }))
        return false;
    if (steps_.loaded)
        steps_.loaded(chosen.facts.site);
    accept();
    return true;
}

} // namespace kvt::ui
