// The Test Link window over real devices: the steps fill the list while the checks run (the window
// stays live), the outcome shows below, and Copy puts the report on the clipboard.

#include "DialogTest.h"

#include "link/ui/TTestLinkForm.h"
#include "util/MemorySettingsStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <pty.h>
#include <unistd.h>

namespace kvt::test {
namespace {

// Gives the same default time at each call, so nothing in the checks or the report depends on when
// the test runs.
class FixedClock : public LocalClock {
public:
    LocalDateTime now() const override { return {}; }
};

class TestLinkDialog : public DialogTest {
protected:
    // The window works with the fixture's store and clock, so it must not outlive them. The tests
    // keep it in a local variable, which is destroyed before the fixture's members.
    std::unique_ptr<ui::TTestLinkForm> form(const std::string& port, bool loopback = false)
    {
        LinkDoctorOptions options;
        options.port = port;
        options.loopback = loopback;
        PanelDefinition panel;
        panel.SetAllDefaults(true);
        return std::make_unique<ui::TTestLinkForm>(dataModule, std::move(options), store, clock, std::move(panel),
                                                   SiteDetails{});
    }
    static QStringList lines(const ui::TTestLinkForm& window)
    {
        QStringList texts;
        const auto& list = child<QListWidget>(window, "StepList");
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }

    MemorySettingsStore store;
    FixedClock clock;
};

TEST_F(TestLinkDialog, AMissingDeviceShowsItsStepAndCopiesTheReport)
{
    // A name inside the test's own folder, so no device of the machine can happen to have it.
    const std::string missing = folder().string() + "/ttyNONE";
    auto window = form(missing);
    showActive(*window);
    // Both conditions are needed: a window that has not begun its checks is not running either,
    // but its list is still empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lines(*window).isEmpty() && !window->running(); }, 5000));

    // Exactly one line: after the device step fails, the later steps are not tried or listed.
    EXPECT_EQ(lines(*window), QStringList{QString::fromStdString("FAIL device: " + missing +
                                                                 " does not exist; check the cable and the adapter, "
                                                                 "and choose the port the adapter appears as")});
    EXPECT_TRUE(child<QLabel>(*window, "Summary").text().startsWith("The link fails at the step device"));
    EXPECT_TRUE(child<QPushButton>(*window, "RunBtn").isEnabled());

    QTest::mouseClick(&child<QPushButton>(*window, "CopyBtn"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines(*window).join('\n') + '\n');
}

TEST_F(TestLinkDialog, StepsShowWhileALaterCheckIsStillWaiting)
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    // A pseudo-terminal gives the window a real device to open by name. The master end stays open
    // until the end of the test, since closing it would hang up the device.
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);

    // Nothing on the far end echoes: the loopback check waits its time out while the window draws.
    auto window = form(name, true);
    showActive(*window);
    // Exactly four steps must be listed while the loopback check is waiting. If the window showed
    // its results only at the end, the list would never be seen at this length.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines(*window).size() == 4; }, 5000));
    EXPECT_TRUE(window->running());
    EXPECT_FALSE(child<QPushButton>(*window, "RunBtn").isEnabled());
    EXPECT_TRUE(lines(*window).last().startsWith("ok   adapter: "));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->running(); }, 5000));
    // The test neither reads from the master end nor writes to it, so none of the 14 bytes sent
    // can return.
    EXPECT_EQ(lines(*window).last(), "FAIL loopback: 0 of 14 bytes came back; fit the loopback plug (transmit to "
                                     "receive) and check the adapter and the cable");
    ::close(master);
}

} // namespace
} // namespace kvt::test
