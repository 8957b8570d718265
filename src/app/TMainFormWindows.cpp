// The windows of the events, the live monitors and the configuration print.
#include "app/TMainForm.h"

#include "events/ui/TEvForm.h"
#include "logins/OperatorRights.h"
#include "monitor/ui/TKeyMonForm.h"
#include "monitor/ui/TRealForm.h"
#include "report/ui/ConfigurationPrint.h"

#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>

namespace kvt::app {

// The viewer gets a protocol pointer only while the link is open and null otherwise, so with a
// closed link it has just the buffer and files to work on. Rights come from current_, which must
// be set before any event button gets here.
std::unique_ptr<ui::TEvForm> TMainForm::makeEventViewer()
{
    auto viewer =
        std::make_unique<ui::TEvForm>(dataModule_, link().isOpen() ? &protocol() : nullptr,
                                      ui::EventViewerData{eventBuffer_, eventLocation_, lastEventFile_, eventsFolder_},
                                      OperatorRights(current_->Rights), this);
    viewer->setSiteLocation(site_.details.location);
    return viewer;
}

void TMainForm::eventViewerDone() { LastEventsFolder->setText(QString::fromStdString(eventsFolder_.text)); }

void TMainForm::EvShowBtnClick()
{
    std::unique_ptr<ui::TEvForm> viewer = makeEventViewer();
    // eventViewer_ does not own the viewer. It is set only while exec() runs and cleared before
    // the unique_ptr destroys the window at the end of this method, so no dangling pointer stays
    // behind.
    eventViewer_ = viewer.get();
    viewer->exec();
    eventViewer_ = nullptr;
    eventViewerDone();
    rearmAfterDialog();
}

void TMainForm::EvLoadBtnClick()
{
    // No exec() here: a viewer is built just for its load step. The temporary is destroyed at the
    // end of the condition, so it is already gone when eventsPresent() runs.
    if (makeEventViewer()->LoadEvents())
        eventsPresent();
    eventViewerDone();
}

void TMainForm::EvSaveBtnClick()
{
    makeEventViewer()->SaveBtnClick();
    eventViewerDone();
}

void TMainForm::EvPrintBtnClick() { makeEventViewer()->PrintBtnClick(); }

void TMainForm::RealBtnClick()
{
    ui::TRealForm monitor(dataModule_, &protocol(), OperatorRights(current_->Rights), this);
    monitor.exec();
    rearmAfterDialog();
}

void TMainForm::KbdBtnClick()
{
    ui::TKeyMonForm monitor(dataModule_, &protocol(), this);
    monitor.exec();
    rearmAfterDialog();
}

void TMainForm::printConfiguration(QWidget* parent)
{
    // The job prints a copy taken now, on a thread of its own: editing goes on meanwhile.
    ui::printConfiguration(parent, dataModule_, {site_.panel, site_.details, site_.recordName()}, reportSelection_,
                           [this](const QString& failure) {
                               // An empty string means the job succeeded and leaves the status
                               // panel as it was. The callback holds this, so the form must still
                               // exist when it is called.
                               if (!failure.isEmpty())
                                   statusPanels_[2]->setText(failure);
                           });
}

void TMainForm::PrinterSetupClick()
{
    QPrinter printer;
    QPageSetupDialog setup(&printer, this);
    setup.exec();
}

} // namespace kvt::app
