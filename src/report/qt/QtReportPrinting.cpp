/*
 * Sends a report snapshot through a page adapter built on a Qt paged device. The PDF variant uses
 * the same route with a writer that fills a byte array in memory.
 */
#include "report/qt/QtReportPrinting.h"

#include "report/ReportJob.h"
#include "report/qt/QtReportPage.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace kvt {
namespace {

constexpr double kMarginInches = 0.25;

} // namespace

void printReportOn(QPagedPaintDevice& device, const ReportSnapshot& snapshot)
{
    QtReportPage page(device);
    printReport(snapshot, page);
}

QByteArray reportPdf(const ReportSnapshot& snapshot)
{
    QByteArray bytes;
    {
        // The inner scope destroys the writer before the buffer, so the end of the PDF is in the
        // bytes before they are returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                                         QPageLayout::Inch));
        writer.setCreator(QStringLiteral("kvt16"));
        printReportOn(writer, snapshot);
    }
    return bytes;
}

} // namespace kvt
