#pragma once
// The event viewer ("Event Buffer", section "EVENTS"): the decoded event list in a read-only table,
// newest first, with a filter over it; Refresh and Clear through the panel protocol, Print, Save
// and Load of event files (.E16), and Export of what the table shows as CSV.

#include "database/RememberedFolder.h"
#include "events/EList.h"
#include "events/EventBufferLayout.h"
#include "events/EventFilter.h"
#include "events/EventList.h"
#include "logins/OperatorRights.h"
#include "report/ReportPage.h"
#include "ui/FormDialog.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvt {
class PanelProtocol;
}

namespace kvt::ui {

// The main window's event state, which the viewer reads and changes in place.
struct EventViewerData {
    EventBuffer& buffer;
    // The event location (`EvLocn`): the print title, and what an event file carries.
    std::string& location;
    // The name of the file the buffer came from (without folder and extension); none when the
    // buffer came from the panel.
    std::optional<std::string>& fromFile;
    // `LastEventsFolder`.
    RememberedFolder& folder;
};

class TEvForm : public FormDialog {
public:
    static constexpr const char* kTextSection = "EVENTS";
    static constexpr const char* kStateSection = "Events";
    static constexpr const char* kEList = "EList.Items";
    static constexpr const char* kHeadings = "EvCol.Headings";
    static constexpr const char* kKinds = "FilterKind.Items";
    static constexpr const char* kCsvExport = "CsvExport.Items"; // what Export CSV says it wrote

    // `protocol` is null when there is no link. The buffer is decoded at once.
    TEvForm(TDMod& dataModule, PanelProtocol* protocol, EventViewerData data, const OperatorRights& rights,
            QWidget* parent = nullptr);

    // The main window's location: the print title and save name of events from the panel.
    void setSiteLocation(std::string location) { siteLocation_ = std::move(location); }

    // After the buffer was filled (from the panel, a file or an import): rebuilds the list, the
    // table and the buttons' enabling.
    void Decode();

    // ---- the commands (the buttons, and the main window's Events menu) ----
    void RefreshBtnClick();
    void ClearBtnClick();
    void PrintBtnClick();
    void SaveBtnClick();
    // The main window's Events, Load: true when a file was loaded.
    bool LoadEvents();
    void ExportBtnClick();

    // Prints the whole list on `page`, headed with the event location and `todayLongDate`.
    void printOn(ReportPage& page, const std::string& todayLongDate) const;

    const EventList& events() const { return list_; }
    const EList& eventTexts() const { return eventTexts_; }
    // The positions (from 0) in the list of the lines the table shows.
    const std::vector<size_t>& shownPositions() const { return shown_; }
    EventFilter filter() const;

private:
    // building (TEvFormWidgets.cpp)
    void build();
    QWidget* buildFilter();
    QWidget* buildButtons();
    void buildTable();
    void textsRestored() override;

    void applyButtons();
    void fillTable();
    void showLocation();
    bool online() const;
    std::optional<std::filesystem::path> startFolder();
    void rememberFolder(const std::filesystem::path& file);
    void reportFailure(const std::string& text);

    PanelProtocol* protocol_;
    EventViewerData data_;
    OperatorRights rights_;
    std::string siteLocation_;
    EventList list_;
    EList eventTexts_;
    std::vector<size_t> shown_;

    QLabel* EvCaption = nullptr;
    QLabel* EvLocn = nullptr;
    QLabel* locationShown_ = nullptr;
    QLineEdit* FilterText = nullptr;
    QLineEdit* FilterItem = nullptr;
    QComboBox* FilterKind = nullptr;
    QTableWidget* EvGrid = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* ExportBtn = nullptr;
};

} // namespace kvt::ui
