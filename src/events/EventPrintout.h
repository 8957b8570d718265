#pragma once
// The event printout apart from the printer: its texts, its fixed measures and where the
// page breaks fall. The printer code measures the text heights and draws.

#include "events/EList.h"
#include "events/EventLine.h"

#include <string>
#include <string_view>

namespace kvt {

struct EventPrintMeasures {
    static constexpr int kLineFontSize = 12; // the line step is measured at this size
    static constexpr int kHeaderFontSize = 14;
    static constexpr int kTextFontSize = 10; // the lines are drawn at this size
    static constexpr int kHeaderTopPixels = 10;
    static constexpr int kRuleInsetPixels = 5; // the header's rule, from either edge
    // Left edges in fractions of an inch: the line number at 1/2, the rest at 1.
    static constexpr double kNumberIndentInches = 0.5;
    static constexpr double kTextIndentInches = 1.0;
    static constexpr std::string_view kLineStepSample = "Wg"; // the step is twice its height
};

// What follows the line number: the date, three blanks, the time, six blanks, the text.
std::string eventPrintLine(const EventLine& line, const EList& texts);
// The header's second line: "Event Buffer - Printed", a blank and today's date in the
// long date format, which the caller formats from its clock and locale.
std::string eventPrintSubtitle(const EList& texts, std::string_view todayLongDate);

// Places the lines of one print job top to bottom: a line whose step would reach the page
// height goes to a new page below a fresh header. Each line is placed once, so the job
// ends whatever the measures.
class EventPageBreaker {
public:
    EventPageBreaker(int headerBottom, int lineStep, int pageHeight);

    struct Placement {
        bool newPage;
        int top;
    };
    Placement place();
    int pages() const { return pages_; }

private:
    int headerBottom_;
    int lineStep_;
    int pageHeight_;
    int y_;
    int pages_ = 1;
};

} // namespace kvt
