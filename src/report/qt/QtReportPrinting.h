#pragma once
// The configuration report on Qt's paged devices, on the calling thread.

#include "report/ReportSnapshot.h"

#include <QByteArray>

class QPagedPaintDevice;

namespace kvt {

// Prints the snapshot's report on a printer (or the PDF file a printer was set to) or a PDF
// writer. Throws std::runtime_error when the device refuses the document.
void printReportOn(QPagedPaintDevice& device, const ReportSnapshot& snapshot);

// The report as the bytes of a PDF file: A4 pages with a quarter-inch margin, like a printer's
// printable area. Needs a QGuiApplication for its fonts.
QByteArray reportPdf(const ReportSnapshot& snapshot);

} // namespace kvt
