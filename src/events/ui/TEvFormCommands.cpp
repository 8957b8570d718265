// The event viewer's commands: Refresh and Clear through the protocol, Print, Save, Load and the
// CSV export.
#include "events/ui/TEvForm.h"

#include "database/EventFile.h"
#include "events/CsvExportSummary.h"
#include "events/EventCsvDocument.h"
#include "events/EventPagePrinter.h"
#include "events/EventViewerRules.h"
#include "locale/MessageTable.h"
#include "protocol/CommandLetter.h"
#include "protocol/PanelProtocol.h"
#include "report/qt/QtReportPage.h"
#include "report/qt/ReportDateText.h"
#include "report/ui/PrintDialogs.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "util/FileIo.h"

#include "ui/QtText.h"

#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace kvt::ui {
namespace {

constexpr const char* kCsvFilter = "CSV(*.csv)|*.csv";
constexpr const char* kCsvSuffix = "csv";

} // namespace

// Only requests the read. The list and table change when Decode is called after the buffer has
// been filled.
void TEvForm::RefreshBtnClick()
{
    if (protocol_ != nullptr)
        protocol_->requestCommand(command::kReadEvents);
}

void TEvForm::ClearBtnClick()
{
    const UserMessage question{eventTexts_.text(EList::kClearCaption), eventTexts_.text(EList::kClearQuestion),
                               MessageIcon::Question};
    // The panel's events are gone for good: Enter answers No.
    if (MessageBoxes::show(this, question, {BoxButton::Yes, BoxButton::No}, {}, BoxButton::No) != BoxButton::Yes)
        return;
    // Without a link, or when clearPanelEvents returns false, the buffer and the table keep the
    // events, even though the operator answered Yes.
    if (protocol_ == nullptr || !protocol_->clearPanelEvents())
        return;
    // Only the status byte is zeroed, the other bytes stay in the buffer; Decode then brings list,
    // buttons and table in line with it.
    data_.buffer[eventbuf::kStatusOffset] = 0;
    Decode();
}

void TEvForm::printOn(ReportPage& page, const std::string& todayLongDate) const
{
    printEventPages(page, list_.lines(), eventTexts_, {data_.location, todayLongDate});
}

void TEvForm::PrintBtnClick()
{
    // Events from the panel take their location from the site again at each print, while those
    // from a file keep the one loaded with them. This happens before the dialog, so the location
    // stays set even if printing is cancelled.
    if (!data_.fromFile) {
        data_.location = panelEventLocation(siteLocation_, eventTexts_);
        showLocation();
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintDialogs::confirm(this, printer))
        return;
    runReporting([&] {
        QtReportPage page(printer);
        printOn(page, reportDateText());
    });
}

// An empty result means that the failure has already been reported, so the callers simply return.
std::optional<std::filesystem::path> TEvForm::startFolder()
{
    try {
        return chooseInitialFolder(data_.folder, dataModule().dataFolder()).folder;
    } catch (const FolderCreationError& e) {
        reportFailure(e.what());
        return std::nullopt;
    }
}

// Save and Load call this only after the file was written or read, so a cancelled dialog or a
// failed file leaves the remembered folder alone.
void TEvForm::rememberFolder(const std::filesystem::path& file)
{
    data_.folder.remember(file);
    // The main window's remembered folder, kept where it keeps it.
    dataModule().setFormState("TMainForm", data_.folder.initialText + ".Text", data_.folder.text);
}

void TEvForm::reportFailure(const std::string& text)
{
    const std::string caption = dataModule().messageTable().item(kMessageList, msg::Error);
    MessageBoxes::inform(this, UserMessage{caption, text, MessageIcon::Stop});
}

void TEvForm::SaveBtnClick()
{
    const EventSaveProposal proposal = proposeEventSave(data_.fromFile.has_value(), data_.fromFile.value_or(""),
                                                        data_.location, siteLocation_, eventTexts_);
    // The proposed location goes into the shared data before the dialog opens: it is what
    // saveEventFile writes below, and it remains if the operator cancels.
    data_.location = proposal.eventLocation;
    showLocation();
    const auto folder = startFolder();
    if (!folder)
        return;
    // The button's text doubles as the dialog title; removing the mnemonic mark turns "&Save" into
    // "Save".
    const QString chosen = FileDialogs::saveFileName(
        this, {SaveBtn->text().remove('&'), qs(folder->string()), QString::fromLatin1(proposal.fileName.c_str()),
               qtFilter(qs(eventFileFilter(eventTexts_))), QString::fromLatin1(kEventFileExtension.data())});
    if (chosen.isEmpty())
        return;
    const std::filesystem::path file = chosen.toStdString();
    if (runReporting([&] { saveEventFile(file, data_.location, data_.buffer); }))
        rememberFolder(file);
}

bool TEvForm::LoadEvents()
{
    const auto folder = startFolder();
    if (!folder)
        return false;
    const QString chosen = FileDialogs::openFileName(this, {windowTitle(),
                                                            qs(folder->string()),
                                                            {},
                                                            qtFilter(qs(eventFileFilter(eventTexts_))),
                                                            QString::fromLatin1(kEventFileExtension.data())});
    if (chosen.isEmpty())
        return false;
    const std::filesystem::path file = chosen.toStdString();
    // The file is read into a local value first, so that the shared data is touched only after the
    // whole read has succeeded.
    EventFileContents contents;
    // A refused file leaves the buffer, its location and where it came from as they were.
    if (!runReporting(
            [&] { contents = loadEventFile(file, DiagnosticDumps::switchedOnIn(dataModule().dataFolder())); }))
        return false;
    // data_.buffer refers to the main window's buffer, so the bytes are copied into it. std::copy
    // checks no sizes: the target must be at least as long as the source.
    std::copy(contents.buffer.begin(), contents.buffer.end(), data_.buffer.begin());
    data_.location = contents.location;
    // stem drops the folder and the last extension only: "north.old.E16" gives "north.old". With
    // the name set, Print no longer replaces the location by the site's.
    data_.fromFile = file.stem().string();
    rememberFolder(file);
    // Decode comes after buffer, location and fromFile are all set, because it shows the location
    // and enables the buttons by whether there is a file name.
    Decode();
    return true;
}

void TEvForm::ExportBtnClick()
{
    const auto folder = startFolder();
    if (!folder)
        return;
    const std::string name = data_.location.empty() ? eventTexts_.text(EList::kUntitled) : data_.location;
    const QString chosen = FileDialogs::saveFileName(
        this, {ExportBtn->text().remove('&'), qs(folder->string()), QString::fromLatin1(name.c_str()) + ".csv",
               qtFilter(QString::fromLatin1(kCsvFilter)), QString::fromLatin1(kCsvSuffix)});
    if (chosen.isEmpty())
        return;
    // shown_ holds the positions from the last fillTable, so the export follows the filter as the
    // table shows it. The string stays outside the lambda because the span below only views its
    // bytes.
    const std::string document = eventCsvDocument(list_.lines(), shown_, eventTexts_);
    const bool written = runReporting([&] {
        writeFileAtomically(chosen.toStdString(),
                            std::span(reinterpret_cast<const uint8_t*>(document.data()), document.size()));
    });
    // The technician learns how many went, and that the filter held some back.
    if (written)
        MessageBoxes::inform(
            this, {ExportBtn->text().remove('&').toStdString(),
                   csvExportSummary(shown_.size(), list_.lines().size(), chosen.toStdString(), items(kCsvExport)),
                   MessageIcon::Information});
}

} // namespace kvt::ui
