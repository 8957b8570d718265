/*
 * Lays out report text on pages, keeping a vertical position in pixels that Text() draws at and
 * NewLines() moves down. StartSection() sets the heading and opens a page; later pages open by
 * themselves when a text would reach the rule above the footer. Each new page repeats the title,
 * heading and footer.
 */
#include "report/OurPrin.h"

#include <cmath>

namespace kvt {
namespace {

// Halves round away from zero: a height of 15 gives 8 here and 23 below.
int roundedHalf(int h) { return static_cast<int>(std::lround(h / 2.0)); }
int roundedOneAndAHalf(int h) { return static_cast<int>(std::lround(1.5 * h)); }

} // namespace

OurPrin::OurPrin(ReportPage& page, const ReportCaptions& captions, std::string title, std::string dateText)
    : page_(page), captions_(captions), title_(std::move(title)), dateText_(std::move(dateText))
{
}

void OurPrin::StartSection(size_t headingItem)
{
    headingItem_ = headingItem;
    NewPage();
}

void OurPrin::NewPage()
{
    using M = PageWriterMeasures;
    // Nothing has been drawn yet on a fresh document, so the first section takes the first page.
    if (position_ > M::kTopPixels)
        page_.newPage();
    ++pageNumber_;
    resolution_ = page_.pixelsPerInch();
    page_.setFontSize(M::kHeaderFontSize);
    const int h = page_.textHeight(M::kHeightSample);
    // Keeps two header lines free at the foot. The height must be measured after the header font
    // is set, and before the body font replaces it.
    bottomLimit_ = page_.pageHeight() - 2 * h;
    drawRule(bottomLimit_);
    drawFooter(h);

    // drawFooter() has moved the position to the bottom of the page, so it is set back before the
    // title is drawn.
    position_ = M::kTopPixels;
    drawCentred(title_);
    position_ += roundedOneAndAHalf(h);
    drawCentred(caption(headingItem_));
    position_ += roundedOneAndAHalf(h);
    drawRule(position_);

    page_.setFontSize(M::kBodyFontSize);
    lineHeight_ = page_.textHeight(M::kHeightSample);
    position_ += lineHeight_;
    lineCount_ = 0;
}

void OurPrin::drawFooter(int headerHeight)
{
    position_ = bottomLimit_ + roundedHalf(headerHeight);
    const size_t pages = ReportCaptions::kPageList;
    drawCentred(captions_.caption(pages, ReportCaptions::kPage) + " " + std::to_string(pageNumber_) + "  " +
                captions_.caption(pages, ReportCaptions::kPrinted) + " " + dateText_);
}

void OurPrin::drawCentred(std::string_view text)
{
    // The width is measured in the current font, so the font must be set before this call.
    page_.drawText((page_.pageWidth() - page_.textWidth(text)) / 2, position_, text);
}

void OurPrin::drawRule(int y)
{
    using M = PageWriterMeasures;
    page_.drawLine(M::kRuleInsetPixels, y, page_.pageWidth() - M::kRuleInsetPixels, y);
}

bool OurPrin::reachesBottom(long long extra) const { return position_ + extra >= bottomLimit_; }

void OurPrin::Text(std::string_view text, double x)
{
    // An empty text would otherwise start a page that nothing is drawn on.
    if (text.empty())
        return;
    // With the limit at 960 and a line height of 15, a text at 944 is still drawn, while one at
    // 945 starts a new page.
    if (reachesBottom(lineHeight_))
        NewPage();
    page_.drawText(static_cast<int>(std::lround(x * resolution_)), position_, text);
}

void OurPrin::NewLines(int n)
{
    // May pass the bottom limit without opening a page; the next text that is not empty does that.
    position_ += n * lineHeight_;
    lineCount_ += n;
}

void OurPrin::TextLine(std::string_view text, double x)
{
    Text(text, x);
    NewLines(1);
}

void OurPrin::KeepTogether()
{
    // Takes the lines used so far on this page as the size of the next block. After 30 lines of 15
    // pixels it wants 450 more, and otherwise starts a new page. The product is computed in long
    // long so that it cannot overflow an int.
    if (reachesBottom(static_cast<long long>(lineCount_) * lineHeight_))
        NewPage();
}

} // namespace kvt
