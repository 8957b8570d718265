/*
 * Calls the handler from a repeating Qt timer, which needs a running event loop to tick.
 */
#include "platform/QtTickSource.h"

#include "link/Ticks.h"

namespace kvt {

QtTickSource::QtTickSource(TickHandler onTick) : onTick_(std::move(onTick))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTick_)
            onTick_();
    });
}

void QtTickSource::start() { timer_.start(); }

void QtTickSource::stop() { timer_.stop(); }

bool QtTickSource::restart()
{
    if (!timer_.isActive())
        return false;
    // Starting a running QTimer begins its interval afresh, so a tick almost due is put off.
    timer_.start();
    return true;
}

} // namespace kvt
