/*
 * Composes the printout's strings and works out page breaks by integer arithmetic alone, without a
 * page object.
 */
#include "events/EventPrintout.h"

#include "events/EventDateTimeText.h"
#include "events/EventText.h"

namespace kvt {

std::string eventPrintLine(const EventLine& line, const EList& texts)
{
    return formatEventDate(line.date) + "   " + formatEventTime(line.secondsSinceMidnight) + "      " +
           eventText(texts, line);
}

std::string eventPrintSubtitle(const EList& texts, std::string_view todayLongDate)
{
    return texts.text(EList::kPrintedCaption) + " " + std::string(todayLongDate);
}

EventPageBreaker::EventPageBreaker(int headerBottom, int lineStep, int pageHeight)
    : headerBottom_(headerBottom), lineStep_(lineStep), pageHeight_(pageHeight), y_(headerBottom)
{
}

// With header bottom 100, step 30 and height 200, lines go to 100, 130 and 160; the fourth would
// reach 220, so it opens a new page at 100. Even the first line can ask for one.
EventPageBreaker::Placement EventPageBreaker::place()
{
    bool newPage = false;
    // Widened so that absurd measures cannot overflow.
    if (static_cast<long long>(y_) + lineStep_ >= pageHeight_) {
        newPage = true;
        ++pages_;
        y_ = headerBottom_;
    }
    const int top = y_;
    y_ += lineStep_;
    return {newPage, top};
}

} // namespace kvt
