/*
 * Words one progress report for display: the stage picks the sentence, and a failed dial picks
 * again by its outcome. Both choices only read the report, so the same report gives the same line.
 */
#include "link/DialProgress.h"

#include "link/LinkTexts.h"

namespace kvt {

namespace {

std::string failureText(const DialProgress& p)
{
    switch (p.outcome) {
    case DialOutcome::Aborted: return "Dialing aborted: " + p.responseText;
    case DialOutcome::NoMoreTries: return "No connection after " + std::to_string(p.maxAttempts) + " attempts";
    case DialOutcome::Cancelled: return "Dialing cancelled";
    case DialOutcome::ModemNotAnswering: return LinkTexts{}.modemNotAnswering;
    case DialOutcome::DeviceLost: return LinkTexts{}.deviceLost;
    // A failed report that still holds the default outcome lands here and reads "Connected", so
    // the outcome must be set together with the Failed stage.
    case DialOutcome::Connected: break;
    }
    return "Connected";
}

} // namespace

std::string describeDialProgress(const DialProgress& p)
{
    switch (p.stage) {
    case DialStage::Dialling:
        return "Dialing " + p.number + " (attempt " + std::to_string(p.attempt) + " of " +
               std::to_string(p.maxAttempts) + ")";
    case DialStage::Answered: return p.responseText;
    case DialStage::NoAnswer: return "No answer from the modem";
    case DialStage::WaitingToRedial: return "Waiting to redial: " + std::to_string(p.secondsToRedial) + " s";
    case DialStage::Connected: return "Connected";
    case DialStage::Failed: return failureText(p);
    }
    // Reached only with a stage value outside the enumeration; the caller then gets an empty line.
    return {};
}

} // namespace kvt
