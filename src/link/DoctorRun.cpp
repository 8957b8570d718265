/*
 * Runs the checks as a chain: starting one hands it a callback, and its answer records the steps
 * and starts the next, until a step fails or no check is left.
 */
#include "link/DoctorRun.h"

namespace kvt {

void DoctorRun::start()
{
    if (started_)
        return;
    started_ = true;
    current_ = 0;
    startNext();
}

void DoctorRun::tick()
{
    if (started_ && !finished_ && current_ < checks_.size() && checks_[current_].tick)
        checks_[current_].tick();
}

bool DoctorRun::passed() const { return finished_ && !failed_; }

void DoctorRun::startNext()
{
    // With no checks added, the run finishes at once and counts as passed.
    if (current_ >= checks_.size()) {
        finish();
        return;
    }
    const size_t index = current_;
    checks_[index].start([this, index](std::vector<DoctorStep> steps) { checkDone(index, std::move(steps)); });
}

void DoctorRun::checkDone(size_t index, std::vector<DoctorStep> steps)
{
    // A check answers once; anything later (a stray tick, a late byte) is not its answer.
    if (finished_ || index != current_)
        return;
    // Advanced before the handlers run, so a second answer from the same check no longer matches
    // its index.
    ++current_;
    for (auto& step : steps) {
        steps_.push_back(std::move(step));
        if (stepHandler_)
            stepHandler_(steps_.back());
        if (!steps_.back().ok) {
            failed_ = true;
            finish();
            return;
        }
    }
    startNext();
}

void DoctorRun::finish()
{
    if (finished_)
        return;
    // Set before the handler is called, so that it already sees the final result.
    finished_ = true;
    if (finishedHandler_)
        finishedHandler_();
}

} // namespace kvt
