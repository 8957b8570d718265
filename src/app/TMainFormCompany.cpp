// The window's side of the company database: File > Synchronise, the synchronisation after a
// login, and the reservation of the open site (shown when it is loaded, asked about before TO
// Panel).
#include "app/TMainForm.h"

#include "company/CompanyConnInfo.h"
#include "ui/MessageBoxes.h"
#include "ui/QtText.h"
#include "util/Placeholder.h"

#include <QDateTime>
#include <QLabel>

#include <chrono>

namespace kvt::app {
namespace {

HistoryTime companyNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

} // namespace

void TMainForm::createCompany()
{
    company_ = std::make_unique<MainFormCompany>(
        services_.settings.readText(kCompanySettingsKey, kCompanyConnInfoValue), dataModule_.dataFolder(),
        MainFormCompany::Hooks{[this](const SyncResult& result, bool asked) { companySynchronised(result, asked); },
                               [this](const std::string& failure) { reservationsFetched(failure); }});
}

bool TMainForm::synchroniseAllowed() const
{
    return company_->configured() && current_ != nullptr &&
           (current_->has(Right::ViewConfiguration) || current_->has(Right::ChangeConfiguration));
}

void TMainForm::SynchroniseClick() { startSynchronisation(true); }

void TMainForm::startSynchronisation(bool asked)
{
    if (!synchroniseAllowed())
        return;
    if (!company_->synchronise(current_->name, eventFilesInDatabase(*database_), companyNow(), asked)) {
        if (asked)
            statusPanels_[2]->setText(ui::qs(noteText(MainNote::SynchroniseBusy)));
        return;
    }
    statusPanels_[2]->setText(ui::qs(noteText(MainNote::Synchronising)));
}

void TMainForm::companySynchronised(const SyncResult& result, bool asked)
{
    if (!result.report) {
        // Said once, in the status bar: the program goes on with the data folder.
        statusPanels_[2]->setText(ui::qs(result.failure));
        if (asked)
            ui::MessageBoxes::inform(this,
                                     {noteText(MainNote::SynchroniseCaption), result.failure, MessageIcon::Warning});
        return;
    }
    const SyncMessage message = syncMessage(*result.report);
    statusPanels_[2]->setText(ui::qs(message.text));
    // A conflict is told even after a synchronisation nobody asked for: both versions are kept.
    if (asked || !result.report->conflicts.empty())
        ui::MessageBoxes::show(this, {noteText(MainNote::SynchroniseCaption), message.text, MessageIcon::Information},
                               {BoxButton::Ok}, message.details);
}

void TMainForm::reservationsFetched(const std::string& failure)
{
    if (!failure.empty())
        return; // the synchronisation or the next Load says why
    showReservation();
}

std::string TMainForm::reservationNotice() const
{
    const Reservation* reservation = company_->reservationOf(site_.recordName());
    if (reservation == nullptr)
        return {};
    std::string notice = fillPlaceholder(noteText(MainNote::ReservedBy), reservation->operatorName);
    if (reservation->until) {
        const QString until = QDateTime::fromSecsSinceEpoch(reservation->until->time_since_epoch().count())
                                  .toLocalTime()
                                  .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        notice += " " + fillPlaceholder(noteText(MainNote::ReservedUntil), until.toStdString());
    }
    return notice;
}

void TMainForm::showReservation()
{
    if (const std::string notice = reservationNotice(); !notice.empty())
        statusPanels_[2]->setText(ui::qs(notice));
}

void TMainForm::siteLoadedFromFile()
{
    showReservation();
    // What colleagues reserved since the last look.
    if (company_->configured())
        company_->refreshReservations(companyNow());
}

bool TMainForm::mayWriteReservedSite()
{
    if (current_ == nullptr || !reservedByAnother(company_->reservationOf(site_.recordName()), current_->name))
        return true;
    const UserMessage question{messageText(MainMessage::MakingSure),
                               reservationNotice() + ". " + noteText(MainNote::SendReservedSite),
                               MessageIcon::Question};
    // Another technician is on this site: No unless the operator says otherwise.
    return ui::MessageBoxes::show(this, question, {BoxButton::Yes, BoxButton::No}, {}, BoxButton::No) == BoxButton::Yes;
}

} // namespace kvt::app
