#pragma once
// The link doctor's run: its checks one after another, each giving one or more steps, stopping
// after the first step that fails. A check may finish at once or later, on a tick or on bytes
// from the port, so that a window goes on drawing while it waits.

#include "link/DoctorStep.h"

#include <functional>
#include <vector>

namespace kvt {

class DoctorRun {
public:
    using Done = std::function<void(std::vector<DoctorStep> steps)>;
    struct Check {
        std::function<void(Done done)> start;
        std::function<void()> tick; // may be empty for a check that finishes in start
    };
    using StepHandler = std::function<void(const DoctorStep& step)>;
    using FinishedHandler = std::function<void()>;

    void add(Check check) { checks_.push_back(std::move(check)); }
    void setStepHandler(StepHandler handler) { stepHandler_ = std::move(handler); }
    void setFinishedHandler(FinishedHandler handler) { finishedHandler_ = std::move(handler); }

    void start();
    // One tick of 55 ms, handed to the check at work.
    void tick();

    bool finished() const { return finished_; }
    // Every check ran and every step passed.
    bool passed() const;
    const std::vector<DoctorStep>& steps() const { return steps_; }

private:
    void startNext();
    void checkDone(size_t index, std::vector<DoctorStep> steps);
    void finish();

    std::vector<Check> checks_;
    std::vector<DoctorStep> steps_;
    StepHandler stepHandler_;
    FinishedHandler finishedHandler_;
    size_t current_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

} // namespace kvt
