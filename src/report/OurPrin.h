#pragma once
// The page writer: places the report's texts on pages in inches from the left edge, one line below
// the other, and starts a new page (footer, title, section heading) when the bottom is reached.
// Captions come from the current section's list of the report's caption lists.

#include "report/ReportCaptions.h"
#include "report/ReportPage.h"

#include <string>
#include <string_view>

namespace kvt {

struct PageWriterMeasures {
    static constexpr int kHeaderFontSize = 14;
    static constexpr int kBodyFontSize = 10;
    static constexpr int kTopPixels = 10;      // the title's distance from the top
    static constexpr int kRuleInsetPixels = 5; // the rules, from either edge
    static constexpr std::string_view kHeightSample = "Wg";
};

class OurPrin {
public:
    // `title` heads every page; `dateText` is the date the footers show, fixed for the whole job.
    OurPrin(ReportPage& page, const ReportCaptions& captions, std::string title, std::string dateText);

    // The list the captions come from.
    void setCurrentList(size_t list) { list_ = list; }
    const std::string& caption(size_t item) const { return captions_.caption(list_, item); }

    // Remembers the heading (an item of the current list) and starts a new page.
    void StartSection(size_t headingItem);
    // Draws at the current line, on a new page first when the line would reach the bottom limit.
    // An empty text draws nothing.
    void Text(std::string_view text, double x);
    void Caption(size_t item, double x) { Text(caption(item), x); }
    void NewLines(int n);
    void TextLine(std::string_view text, double x);
    void CaptionLine(size_t item, double x) { TextLine(caption(item), x); }
    // A new page when what this page holds so far would not fit again below the current line:
    // called before a group of lines that should stay together.
    void KeepTogether();
    void NewPage();

    int pageNumber() const { return pageNumber_; }
    int position() const { return position_; }
    int lineHeight() const { return lineHeight_; }
    int bottomLimit() const { return bottomLimit_; }

private:
    void drawFooter(int headerHeight);
    void drawCentred(std::string_view text);
    void drawRule(int y);
    bool reachesBottom(long long extra) const;

    ReportPage& page_;
    const ReportCaptions& captions_;
    std::string title_;
    std::string dateText_;
    size_t list_ = 0;
    size_t headingItem_ = ReportCaptions::kHeading;
    int resolution_ = 0;
    int lineHeight_ = 0;
    int bottomLimit_ = 0;
    int position_ = 0;
    int lineCount_ = 0;
    int pageNumber_ = 0;
};

} // namespace kvt
