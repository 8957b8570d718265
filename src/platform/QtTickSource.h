#pragma once
// The 55 ms tick that drives the link's timers and the modem dialogue, from a Qt timer.

#include <QTimer>

#include <functional>

namespace kvt {

class QtTickSource {
public:
    using TickHandler = std::function<void()>;

    explicit QtTickSource(TickHandler onTick);
    QtTickSource(const QtTickSource&) = delete;
    QtTickSource& operator=(const QtTickSource&) = delete;

    void start();
    void stop();
    // While running: the next tick one interval from now. False when stopped.
    bool restart();
    bool isActive() const { return timer_.isActive(); }

private:
    QTimer timer_;
    TickHandler onTick_;
};

} // namespace kvt
