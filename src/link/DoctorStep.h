#pragma once
// One step of the link doctor's check: its name, whether it passed, what was found and, when it
// failed, what the technician can do about it. The texts are here so that the command line and
// the Test Link window say the same.

#include <span>
#include <string>

namespace kvt {

struct DoctorStep {
    std::string step; // "device", "permission", "busy", ...
    bool ok = false;
    std::string detail;
    std::string advice; // only for a failed step

    bool operator==(const DoctorStep&) const = default;
};

// "ok   STEP: detail" or "FAIL STEP: detail; advice".
std::string formatDoctorLine(const DoctorStep& step);
// The whole report as the Copy button takes it: one line per step, each ended by a line feed.
std::string formatDoctorReport(std::span<const DoctorStep> steps);
// One line on the outcome, once the run has finished.
std::string doctorSummary(std::span<const DoctorStep> steps, bool passed);

} // namespace kvt
