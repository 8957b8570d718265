/*
 * Runs the print command in a fixed order: selection dialog, snapshot, printer dialog, job.
 * Cancelling either dialog ends it before a thread exists, but a selection accepted in the first
 * dialog stays stored when the printer dialog is then cancelled. The printer and the snapshot are
 * moved into the job, so they must not be used here once it has started.
 */
#include "report/ui/ConfigurationPrint.h"

#include "report/qt/ReportDateText.h"
#include "report/ui/PrintDialogs.h"
#include "report/ui/TAPrint.h"
#include "report/ui/TPSel.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QWidget>

#include <memory>

namespace kvt::ui {

ReportSnapshot configurationSnapshot(TDMod& dataModule, const ConfigurationToPrint& site, uint32_t selection)
{
    // reloadCaptions also writes the lists back through the data module, so taking a snapshot does
    // more than read.
    TAPrint printForm(dataModule);
    return ReportSnapshot{site.panel, site.details,    site.savedAs, printForm.reloadCaptions(),
                          selection,  reportDateText()};
}

QThread* printConfiguration(QWidget* parent, TDMod& dataModule, const ConfigurationToPrint& site, uint32_t& selection,
                            ReportJobDone done)
{
    {
        TPSel dialog(dataModule, parent);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        selection = dialog.selection();
    }
    // Taken now: the captions in the language chosen by then, the site as it stands.
    ReportSnapshot snapshot = configurationSnapshot(dataModule, site, selection);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!PrintDialogs::confirm(parent, *printer))
        return nullptr;
    // Without a window the application hears the job's end.
    QObject* receiver = parent != nullptr ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    return startReportPrintJob(std::move(printer), std::move(snapshot), receiver, std::move(done));
}

} // namespace kvt::ui
