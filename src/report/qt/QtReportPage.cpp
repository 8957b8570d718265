#include "report/qt/QtReportPage.h"

#include <QFontMetrics>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include <stdexcept>

namespace kvt {
namespace {

// Our texts hold one byte per character in the Western code page.
QString fromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void nameDocument(QPagedPaintDevice& device, const QString& title)
{
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setDocName(title);
    else if (auto* writer = dynamic_cast<QPdfWriter*>(&device))
        writer->setTitle(title);
}

} // namespace

QtReportPage::QtReportPage(QPagedPaintDevice& device) : device_(device), metrics_(font_, &device)
{
    // The report was laid out for a plain sans-serif printer font; take whichever the system has.
    font_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font_.setStyleHint(QFont::SansSerif);
    // No ligatures: a PDF's text must read back (and search) as the characters that were drawn.
    font_.setStyleStrategy(QFont::PreferNoShaping);
    metrics_ = QFontMetrics(font_, &device_);
}

QtReportPage::~QtReportPage()
{
    if (painter_.isActive())
        painter_.end();
}

void QtReportPage::beginDocument(std::string_view title)
{
    nameDocument(device_, fromLatin1(title));
    if (!painter_.begin(&device_))
        throw std::runtime_error("the printer could not start the document");
    painter_.setFont(font_);
}

void QtReportPage::endDocument()
{
    if (painter_.isActive() && !painter_.end())
        throw std::runtime_error("the printer could not finish the document");
}

void QtReportPage::newPage()
{
    if (!device_.newPage())
        throw std::runtime_error("the printer could not start a new page");
}

int QtReportPage::pixelsPerInch() const { return device_.logicalDpiY(); }

int QtReportPage::pageWidth() const { return device_.width(); }

int QtReportPage::pageHeight() const { return device_.height(); }

void QtReportPage::setFontSize(int points)
{
    font_.setPointSize(points);
    metrics_ = QFontMetrics(font_, &device_);
    painter_.setFont(font_);
}

int QtReportPage::textHeight(std::string_view) const { return metrics_.height(); }

int QtReportPage::textWidth(std::string_view text) const { return metrics_.horizontalAdvance(fromLatin1(text)); }

void QtReportPage::drawText(int x, int top, std::string_view text)
{
    // The painter places text on its baseline; the report places it by the top of its line.
    painter_.drawText(x, top + metrics_.ascent(), fromLatin1(text));
}

void QtReportPage::drawLine(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

} // namespace kvt
