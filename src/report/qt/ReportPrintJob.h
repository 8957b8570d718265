#pragma once
// The print job of the desktop program: prints a snapshot of the site on a worker thread, so that
// the windows stay responsive and the site can be edited while it prints.

#include "report/ReportSnapshot.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QThread;

namespace kvt {

// Called on the receiver's thread when the job has ended: an empty text when it printed,
// otherwise what went wrong.
using ReportJobDone = std::function<void(const QString& failure)>;

// Starts the job and returns at once. The job owns the printer and the snapshot and frees them,
// and its thread, when it ends; `done` (when given) is then queued to `receiver`.
QThread* startReportPrintJob(std::unique_ptr<QPrinter> printer, ReportSnapshot snapshot, QObject* receiver = nullptr,
                             ReportJobDone done = {});

} // namespace kvt
