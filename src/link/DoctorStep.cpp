/*
 * Puts doctor steps into words, as single lines, a full report or a closing sentence.
 */
#include "link/DoctorStep.h"

namespace kvt {

std::string formatDoctorLine(const DoctorStep& step)
{
    // "ok" is padded to the width of "FAIL" so that the step names line up.
    std::string line = (step.ok ? "ok   " : "FAIL ") + step.step + ": " + step.detail;
    if (!step.ok && !step.advice.empty())
        line += "; " + step.advice;
    return line;
}

std::string formatDoctorReport(std::span<const DoctorStep> steps)
{
    std::string report;
    for (const auto& step : steps)
        report += formatDoctorLine(step) + "\n";
    return report;
}

std::string doctorSummary(std::span<const DoctorStep> steps, bool passed)
{
    if (passed)
        return "The panel answers: the link works.";
    if (steps.empty() || steps.back().ok)
        return "The check ended before the panel answered.";
    // Names the last step, relying on the run having stopped at its first failure.
    return "The link fails at the step " + steps.back().step + ": " + steps.back().advice + ".";
}

} // namespace kvt
