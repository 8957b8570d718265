/*
 * Turns one recording attempt into display texts; a notice and a failure can both appear.
 */
#include "history/HistoryOutcome.h"

namespace kvt {

std::vector<std::string> HistoryOutcome::messages() const
{
    std::vector<std::string> texts;
    if (!notice.empty())
        texts.push_back(notice);
    if (!kept())
        texts.push_back("history not kept: " + failure);
    return texts;
}

} // namespace kvt
