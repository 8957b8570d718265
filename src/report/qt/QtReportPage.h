#pragma once
// The report's page on a Qt paged device: a QPrinter (a printer, or the PDF file the printer dialog
// offers) or a QPdfWriter. Texts are drawn with QPainter in a sans-serif font, sizes in points.

#include "report/ReportPage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

class QPagedPaintDevice;

namespace kvt {

class QtReportPage : public ReportPage {
public:
    explicit QtReportPage(QPagedPaintDevice& device);
    ~QtReportPage() override;

    // Names the document on the device, then starts painting; throws std::runtime_error when the
    // device refuses (no printer, a file that cannot be written).
    void beginDocument(std::string_view title) override;
    void endDocument() override;
    void newPage() override;

    int pixelsPerInch() const override;
    int pageWidth() const override;
    int pageHeight() const override;

    void setFontSize(int points) override;
    int textHeight(std::string_view text) const override;
    int textWidth(std::string_view text) const override;
    void drawText(int x, int top, std::string_view text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    // Of font_ on this device, renewed with each size.
    QFontMetrics metrics_;
};

} // namespace kvt
