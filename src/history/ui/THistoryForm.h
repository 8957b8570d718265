#pragma once
// The site history window ("Site History", section "HISTORY"): the records of the open site, or
// of every site, newest first; one selected record shows what it changed, two show what differs
// between them, each value with the editors' caption beside its technical name; "Load this
// version" makes a record's configuration the open site's, as a Load does. A history that cannot
// be opened shows why in the window.
//
// The main window opens it for an operator with right 13 or 14; Load this version asks for one
// of them again.

#include "editors/FieldCaptions.h"
#include "history/HistoryView.h"
#include "history/SiteHistory.h"
#include "logins/OperatorLogin.h"
#include "ui/FormDialog.h"

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kvt::ui {

// The main window's open site, which Load this version replaces.
struct HistoryWindowSite {
    SiteDetails& details;
    PanelDefinition& panel;
    std::string name; // the site's name as the history keeps it (UTF-8): whose records are listed
};

// What the main window does around Load this version.
struct HistoryLoadSteps {
    // Ask to save first: false when the operator cancelled (nothing is loaded then).
    std::function<bool()> askToSaveFirst;
    // After the configuration was loaded: the site name to use (the record's), for the main window
    // to set with its status, as after a Load.
    std::function<void(const std::string& siteName)> loaded;
};

class THistoryForm : public FormDialog {
public:
    static constexpr const char* kTextSection = "HISTORY";
    static constexpr const char* kStateSection = "History";
    static constexpr const char* kMessages = "MList.Items";
    static constexpr const char* kKinds = "KindList.Items";
    static constexpr const char* kRecordHeadings = "RecordGrid.Headings";
    static constexpr const char* kChangeHeadings = "ChangeGrid.Headings";

    // The record grid's columns.
    enum Column { TimeColumn, OperatorColumn, KindColumn, SiteColumn, ChangesColumn, ColumnCount };

    THistoryForm(TDMod& dataModule, SiteHistory& history, const OperatorLogin& login, HistoryWindowSite site,
                 HistoryLoadSteps steps, QWidget* parent = nullptr);

    // ---- the commands ----
    void AllSitesBoxClick();
    void RecordGridSelect();
    // Asks to save first, loads the selected record's configuration into the site, reports the
    // site name and closes the window. True when it was loaded.
    bool LoadVersionBtnClick();

    // ---- what tests and the screenshots look at ----
    const std::vector<HistoryRecord>& listedRecords() const { return records_; }
    // Selects the records shown in these rows of the grid (from 0), as a click and Ctrl+click would.
    void selectRows(const std::vector<int>& rows);
    bool historyOpen() const { return database_ != nullptr; }

private:
    void build();
    QWidget* buildSiteRow();
    QWidget* buildButtons();
    void textsRestored() override;
    void openHistory(SiteHistory& history);
    void fillRecords();
    void fillRecordRow(int row, const HistoryRecord& record);
    void showSelection();
    std::string changesHeading(SelectionShows shows) const;
    std::string message(size_t index) const;
    void showChangeLines(const std::vector<std::string>& lines);
    void showNote(const std::string& note);
    std::vector<HistoryRecord> selectedRecords() const;
    std::string kindText(TransferKind kind) const;

    const OperatorLogin& login_;
    HistoryWindowSite site_;
    HistoryLoadSteps steps_;
    HistoryDatabase* database_ = nullptr;
    FieldCaptions captions_;
    std::vector<HistoryRecord> records_;

    // components, named as the language files address them
    QLabel* SiteLab = nullptr;
    QLabel* SiteName = nullptr;
    QCheckBox* AllSitesBox = nullptr;
    QLabel* ReasonText = nullptr;
    QLabel* RecordsLab = nullptr;
    QTableWidget* RecordGrid = nullptr;
    QLabel* ChangesLab = nullptr;
    QTableWidget* ChangeGrid = nullptr;
    QPushButton* LoadVersionBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
};

} // namespace kvt::ui
