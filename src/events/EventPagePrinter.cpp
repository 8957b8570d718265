/*
 * Draws the event list on a ReportPage, with EventPageBreaker deciding where each line goes. The
 * line step and the first header's bottom are measured once and handed to the breaker. When it
 * asks for a new page, the header is redrawn before the line. The font size is state of the page,
 * so measuring and drawing must keep their order.
 */
#include "events/EventPagePrinter.h"

#include "events/EventPrintout.h"

#include <cmath>
#include <string>

namespace kvt {
namespace {

using M = EventPrintMeasures;

int inches(const ReportPage& page, double value) { return static_cast<int>(std::lround(value * page.pixelsPerInch())); }

void drawCentred(ReportPage& page, int top, std::string_view text)
{
    page.drawText((page.pageWidth() - page.textWidth(text)) / 2, top, text);
}

// Draws the header from the top of the page; returns where the first line goes.
int drawHeader(ReportPage& page, const EList& texts, const EventPrintHeader& header)
{
    page.setFontSize(M::kHeaderFontSize);
    const int height = page.textHeight(M::kLineStepSample);
    // Header lines are one and a half text heights apart, rounded: a height of 21 gives 32.
    const int step = static_cast<int>(std::lround(1.5 * height));
    int y = M::kHeaderTopPixels;
    drawCentred(page, y, header.location);
    y += step;
    drawCentred(page, y, eventPrintSubtitle(texts, header.todayLongDate));
    y += step;
    page.drawLine(M::kRuleInsetPixels, y, page.pageWidth() - M::kRuleInsetPixels, y);
    y += height;
    // Leaves the page at the size for the event lines, which set no font themselves.
    page.setFontSize(M::kTextFontSize);
    return y;
}

int lineStep(ReportPage& page)
{
    page.setFontSize(M::kLineFontSize);
    return 2 * page.textHeight(M::kLineStepSample);
}

} // namespace

int printEventPages(ReportPage& page, const std::vector<EventLine>& lines, const EList& texts,
                    const EventPrintHeader& header)
{
    page.beginDocument(header.location);
    // Must come before drawHeader: it sets size 12, and the header ends by setting 10, at which
    // the lines are drawn.
    const int step = lineStep(page);
    EventPageBreaker breaker(drawHeader(page, texts, header), step, page.pageHeight());
    for (size_t n = 0; n < lines.size(); ++n) {
        const EventPageBreaker::Placement placement = breaker.place();
        if (placement.newPage) {
            page.newPage();
            // The returned position is not needed, as the breaker reuses the first header's bottom
            // on later pages.
            drawHeader(page, texts, header);
        }
        page.drawText(inches(page, M::kNumberIndentInches), placement.top, std::to_string(n + 1));
        page.drawText(inches(page, M::kTextIndentInches), placement.top, eventPrintLine(lines[n], texts));
    }
    page.endDocument();
    return breaker.pages();
}

} // namespace kvt
