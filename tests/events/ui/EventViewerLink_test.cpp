// The event viewer on a live link: the simulated panel on a simulated line, its ticks driven here.
#include "EventViewerFixture.h"

#include "protocol/ProtocolRig.h"

#include <QTableWidget>

namespace kvt::test {
namespace {

using testing::ProtocolRig;

// The rig connects in the constructor, so each test starts online. Viewers receive a plain pointer
// to its protocol; being local to a test, they are gone before the rig is destroyed.
class EventViewerLinkTest : public EventViewerTest {
protected:
    EventViewerLinkTest() { rig.connect(); }
    ProtocolRig rig;
};

TEST_F(EventViewerLinkTest, RefreshAndClearFollowTheRightsWhenOnline)
{
    struct Case {
        std::vector<Right> rights;
        bool refresh, clear;
    };
    // Each right on its own enables its own button and leaves the other off.
    for (const Case& c : std::vector<Case>{{{Right::GetEvents, Right::DeleteEvents}, true, true},
                                           {{Right::GetEvents}, true, false},
                                           {{Right::DeleteEvents}, false, true}}) {
        auto window = viewer(rig.protocol.get(), rightsWith(c.rights));
        EXPECT_EQ(enabled(*window, "RefreshBtn"), c.refresh);
        EXPECT_EQ(enabled(*window, "ClearBtn"), c.clear);
    }
}

TEST_F(EventViewerLinkTest, ClearAsksThenSendsTheClearAndEmptiesTheStatusByte)
{
    fillKnownBuffer();
    // Any value but 0 would do, so that emptying the byte can be seen.
    buffer[eventbuf::kStatusOffset] = 0x5A;
    auto window = viewer(rig.protocol.get());
    // Lets the traffic left from connecting finish first. Otherwise a command still under way
    // could be mistaken for one sent after the answer No.
    ASSERT_TRUE(rig.runUntilIdle());

    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    click(*window, "ClearBtn");
    EXPECT_EQ(buffer[eventbuf::kStatusOffset], 0x5A);
    EXPECT_EQ(rig.protocol->nextCommand(), 0);

    ui::MessageBoxes::setNextAnswer(BoxButton::Yes);
    click(*window, "ClearBtn");
    ASSERT_FALSE(ui::MessageBoxes::shown().empty());
    const UserMessage& question = ui::MessageBoxes::shown().back().message;
    EXPECT_EQ(question.caption, "Just Checking...");
    EXPECT_EQ(question.text, "Are you SURE you want to clear the event buffer?");
    EXPECT_EQ(ui::MessageBoxes::shown().back().defaultButton, BoxButton::No); // Enter clears nothing
    EXPECT_EQ(buffer[eventbuf::kStatusOffset], 0);
    // Requests up to this point are left out, so the count below covers what is sent while the
    // clear runs. The simulated line moves when runUntil drives it.
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.clears == 1; }));
    EXPECT_EQ(rig.requestsOf('f', before).size(), 1u);
    // This is the simulated panel's own memory, now all zeros, and not the buffer the viewer
    // shows.
    EXPECT_EQ(rig.panel->events(), EventBuffer{});
    // The list still shows what was fetched: only the status byte is emptied.
    EXPECT_EQ(child<QTableWidget>(*window, "EvGrid").rowCount(), 3);
}

TEST_F(EventViewerLinkTest, RefreshFetchesTheRingAgain)
{
    auto window = viewer(rig.protocol.get());
    ASSERT_TRUE(rig.runUntilIdle());
    click(*window, "RefreshBtn");
    // The click merely starts the fetch; the events arrive while the line is being driven.
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.eventReads == 1; }));
    // The main window stores the fetched buffer and has the viewer decode it.
    buffer = *rig.observer.events;
    window->Decode();
    EXPECT_EQ(static_cast<size_t>(child<QTableWidget>(*window, "EvGrid").rowCount()), window->events().count());
    // Two empty lists would also satisfy the comparison above, so the list must be shown to hold
    // something.
    EXPECT_GT(window->events().count(), 0u);
}

} // namespace
} // namespace kvt::test
