// The RXD and TXD lights: on with the bytes, out three ticks after the last of them.

#include "FakeSerialPort.h"
#include "link/LineLights.h"
#include "link/PanelLink.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

TEST(LineLights, ABurstShowsForThreeTicksAfterItsLastByteAndEachLightKeepsItsOwnTime)
{
    // received() and sent() return true only when they switch their light on, tick() when a light
    // went out. Receive is lit before the first tick and goes out on the third; transmit is lit
    // between the first and second, so its own third tick is the fourth.
    LineLights lights;
    EXPECT_TRUE(lights.received());  // went on
    EXPECT_FALSE(lights.received()); // was on already
    EXPECT_FALSE(lights.tick());
    EXPECT_TRUE(lights.sent());
    EXPECT_EQ(lights.state(), (LineLightState{true, true}));
    EXPECT_FALSE(lights.tick());
    EXPECT_TRUE(lights.tick()); // the third tick after the last received byte
    EXPECT_EQ(lights.state(), (LineLightState{false, true}));
    EXPECT_TRUE(lights.tick());
    EXPECT_EQ(lights.state(), LineLightState{});
    EXPECT_FALSE(lights.tick());
}

TEST(LineLights, BytesOnEveryTickKeepTheLightOnAndPuttingOutSaysWhetherOneWasOn)
{
    LineLights lights;
    lights.received();
    // Each new byte restarts the three-tick count, so the light is at most one tick old and twenty
    // ticks do not put it out.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(lights.tick());
        lights.received();
    }
    EXPECT_TRUE(lights.state().receive);
    EXPECT_TRUE(lights.putOut());
    EXPECT_FALSE(lights.putOut());
    EXPECT_EQ(lights.state(), LineLightState{});
}

class LightsObserver : public LinkObserver {
public:
    void lightsChanged(const LineLightState& state) override { states.push_back(state); }
    std::vector<LineLightState> states;
};

TEST(LineLights, TheLinkLightsThemWithWhatPassesOnThePortAndPutsThemOutWhenItCloses)
{
    MemorySettingsStore store;
    testing::FakeSerialPort port;
    PanelLink link(port, store);
    LightsObserver observer;
    link.setObserver(&observer);
    link.load();
    link.overridePort(LinkMode::Direct, "/dev/ttyS0");
    ASSERT_EQ(link.open(), std::nullopt);

    port.deliver("x");
    const std::vector<uint8_t> frame{1, 2, 3};
    link.send(frame);
    // One entry for each change, not for each byte: the three-byte frame adds a single state.
    EXPECT_EQ(observer.states, (std::vector<LineLightState>{{true, false}, {true, true}}));
    // Both lights were lit with no tick between them, so both are out by the third.
    for (int i = 0; i < 3; ++i)
        link.tick();
    EXPECT_EQ(observer.states.back(), LineLightState{});

    // Transmit is lit again so that close() has a light to put out without a tick.
    link.send(frame);
    link.close();
    EXPECT_EQ(observer.states.back(), LineLightState{});
    EXPECT_FALSE(link.lights().state().transmit);
}

} // namespace
} // namespace kvt
