/*
 * Keeps drawing calls in memory with the page they fell on, and works out text sizes by arithmetic
 * from font size and resolution, so the results do not depend on an installed font.
 */
#include "report/RecordingPage.h"

#include <cmath>

namespace kvt {

void RecordingPage::beginDocument(std::string_view title)
{
    title_ = title;
    pages_ = 1;
}

// A point is 1/72 inch; at 100 pixels per inch 15 points give 20.83, rounded to 21.
int RecordingPage::pointsToPixels(double points) const
{
    return static_cast<int>(std::lround(points * metrics_.pixelsPerInch / 72.0));
}

int RecordingPage::textHeight(std::string_view) const { return pointsToPixels(1.5 * fontSize_); }

// The width of one character is rounded before multiplying: at size 10 it is 7 pixels, so four
// characters take 28.
int RecordingPage::textWidth(std::string_view text) const
{
    return static_cast<int>(text.size()) * pointsToPixels(0.5 * fontSize_);
}

void RecordingPage::drawText(int x, int top, std::string_view text)
{
    texts_.push_back({pages_, x, top, fontSize_, std::string(text)});
}

void RecordingPage::drawLine(int x1, int y1, int x2, int y2) { lines_.push_back({pages_, x1, y1, x2, y2}); }

std::vector<RecordingPage::DrawnText> RecordingPage::find(std::string_view text) const
{
    std::vector<DrawnText> found;
    for (const DrawnText& t : texts_)
        if (t.text == text)
            found.push_back(t);
    return found;
}

std::vector<RecordingPage::DrawnText> RecordingPage::onPage(int page) const
{
    std::vector<DrawnText> found;
    for (const DrawnText& t : texts_)
        if (t.page == page)
            found.push_back(t);
    return found;
}

} // namespace kvt
