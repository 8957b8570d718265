#pragma once
// The Qt event loop the platform tests need: one application object for the whole test program,
// and a way to let events run until something has happened.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace kvt::testing {

inline QCoreApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}

// Runs the event loop until `done` holds or `timeoutMs` has passed; returns whether it held.
inline bool runEventsUntil(const std::function<bool()>& done, int timeoutMs = 3000)
{
    testApplication();
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace kvt::testing
