#include "QtTestApp.h"
#include "platform/QtTickSource.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace kvt;
using kvt::testing::runEventsUntil;

namespace {

TEST(QtTickSource, TicksEvery55MillisecondsUntilStopped)
{
    kvt::testing::testApplication(); // a timer needs the event loop's thread set up first
    int ticks = 0;
    QtTickSource source([&] { ++ticks; });
    EXPECT_FALSE(source.isActive());
    source.start();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(runEventsUntil([&] { return ticks >= 10; }));
    // Ten ticks take about 550 ms; a loaded machine may be late, never early.
    EXPECT_GE(clock.elapsed(), 9 * 55);

    source.stop();
    const int stoppedAt = ticks;
    runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(ticks, stoppedAt);
}

} // namespace
