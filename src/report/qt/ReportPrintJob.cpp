#include "report/qt/ReportPrintJob.h"

#include "report/qt/QtReportPrinting.h"

#include <QMetaObject>
#include <QPointer>
#include <QPrinter>
#include <QThread>

#include <exception>

namespace kvt {
namespace {

QString printFailure(QPrinter& printer, const ReportSnapshot& snapshot)
{
    try {
        printReportOn(printer, snapshot);
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

QThread* startReportPrintJob(std::unique_ptr<QPrinter> printer, ReportSnapshot snapshot, QObject* receiver,
                             ReportJobDone done)
{
    // Shared, so that the thread's function can be copied; only the worker uses them.
    auto job =
        std::make_shared<std::pair<std::unique_ptr<QPrinter>, ReportSnapshot>>(std::move(printer), std::move(snapshot));
    // A receiver closed while the job printed hears nothing.
    QThread* thread = QThread::create([job, receiver = QPointer<QObject>(receiver), done = std::move(done)] {
        const QString failure = printFailure(*job->first, job->second);
        if (receiver && done)
            QMetaObject::invokeMethod(
                receiver, [done, failure] { done(failure); }, Qt::QueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread;
}

} // namespace kvt
