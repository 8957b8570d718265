// Communications > Source: the list of the machine's devices, the entry of the stored link (found
// by its device even when the adapters were plugged in another order), storing a choice with its
// device path, and the extra entry of a run with the simulated panel.

#include "FakePort.h"
#include "support/DialogTest.h"

#include "link/ui/TComPrtOpt.h"
#include "util/MemorySettingsStore.h"

#include "link/RecentLinkUrls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvt::test {
namespace {

// Paths under by-id are made from the adapter's own identity, so they stay the same when the
// plugging order, and with it the COM number, changes.
const std::string kAdapterA = "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0";
const std::string kAdapterC = "/dev/serial/by-id/usb-Silicon_CP2102_C3-if00-port0";

class SourceDialog : public DialogTest {
protected:
    // Returns the dialog already shown. The caller owns it and can still ask for result() and
    // selection() after Done has closed it.
    std::unique_ptr<ui::TComPrtOpt> open(const PortSettings& current, std::vector<SerialDevice> machine,
                                         std::vector<ExtraSource> extras = {})
    {
        auto dialog = std::make_unique<ui::TComPrtOpt>(dataModule, current, std::move(machine), std::move(extras));
        showActive(*dialog);
        return dialog;
    }

    static QStringList entries(const ui::TComPrtOpt& dialog)
    {
        QStringList texts;
        const auto& list = child<QComboBox>(dialog, "SourceList");
        for (int i = 0; i < list.count(); ++i)
            texts << list.itemText(i);
        return texts;
    }

    static QString selected(const ui::TComPrtOpt& dialog)
    {
        return child<QComboBox>(dialog, "SourceList").currentText();
    }

    // Picks an entry by its beginning, so tests need not repeat the adapter's description. If
    // nothing matches, findText() gives -1, which clears the selection; Done is then disabled and
    // the click has no effect.
    static void choose(ui::TComPrtOpt& dialog, const QString& startOfEntry)
    {
        auto& list = child<QComboBox>(dialog, "SourceList");
        list.setCurrentIndex(list.findText(startOfEntry, Qt::MatchStartsWith));
        QTest::mouseClick(&child<QPushButton>(dialog, "DoneBtn"), Qt::LeftButton);
    }

    // Settings for a direct link as they are stored, used both to fill the store and as the
    // expected value. Without a device they describe a port known by its number alone.
    static PortSettings direct(int32_t port, std::string device = {})
    {
        PortSettings p;
        p.mode = LinkMode::Direct;
        p.portNumber = port;
        p.portName = comPortName(port);
        p.devicePath = std::move(device);
        return p;
    }

    // Number 2 is left out on purpose: the list must show the numbers the devices have, not their
    // positions, and direct(2) can stand for a port that is not there.
    const std::vector<SerialDevice> machine{{1, kAdapterA, "FT232R USB UART"}, {3, kAdapterC, "CP2102"}};
    FakePort port;
    MemorySettingsStore store;
    PanelLink link{port, store};
};

TEST_F(SourceDialog, ListsNoneThenModemThenDirectEntriesWithDescriptions)
{
    auto dialog = open(PortSettings{}, machine);
    EXPECT_EQ(dialog->windowTitle(), "Communications Source");
    // The order is fixed: None, a modem entry for each device, a direct entry for each device,
    // then the two network entries. With two devices that makes 1 + 2 + 2 + 2 = 7.
    EXPECT_EQ(entries(*dialog), (QStringList{"None", "Modem via COM1  (FT232R USB UART)", "Modem via COM3  (CP2102)",
                                             "Direct via COM1  (FT232R USB UART)", "Direct via COM3  (CP2102)",
                                             "Direct via network", "Modem via network"}));
    EXPECT_EQ(selected(*dialog), "None");
}

TEST_F(SourceDialog, DirectOnPort3IsStoredWithItsDevice)
{
    auto dialog = open(PortSettings{}, machine);
    choose(*dialog, "Direct via COM3");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const auto selection = dialog->selection();
    ASSERT_TRUE(selection.has_value());
    // Done only closes the dialog. Storing the choice and opening the port happen here, and an
    // empty optional means that no error came back.
    EXPECT_EQ(applySourceSelection(link, *selection), std::nullopt);

    // A direct link is stored as 2; the test that chooses None expects 0.
    EXPECT_EQ(store.readInteger(kPortKey, "PortDev"), 2);
    EXPECT_EQ(store.readText(kPortKey, "ComPort"), "COM3");
    EXPECT_EQ(store.readInteger(kPortKey, "PortID"), 3);
    EXPECT_EQ(store.readInteger(kPortKey, "BaudRate"), 9600);
    EXPECT_EQ(store.readText(kPortKey, kPortDeviceValue), kAdapterC);
    // The port is opened by its device path and not by the name COM3, which serves for storing and
    // display.
    EXPECT_EQ(port.openedName, kAdapterC);
    EXPECT_EQ(port.openedBaud, 9600);
}

TEST_F(SourceDialog, TheStoredDeviceIsFoundUnderItsNewNumber)
{
    // Plugged in another order: the adapter that was COM3 is COM1 today.
    const std::vector<SerialDevice> today{{1, kAdapterC, "CP2102"}, {2, kAdapterA, "FT232R USB UART"}};
    // The stored number 3 is not in today's list at all, so only the device path can lead to the
    // entry, which now has number 1.
    auto dialog = open(direct(3, kAdapterC), today);
    EXPECT_EQ(selected(*dialog), "Direct via COM1  (CP2102)");
}

TEST_F(SourceDialog, AnAbsentPortLeavesNothingSelected)
{
    // The first case has no device path, so the number decides, and there is no port 2. In the
    // second, COM1 exists but is another adapter: a stored path that is gone must not fall back to
    // the number, or the link would open the wrong device.
    const struct {
        const char* why;
        PortSettings current;
    } cases[] = {
        {"port number not there", direct(2)},
        {"stored device unplugged", direct(1, "/dev/serial/by-id/usb-gone")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto dialog = open(c.current, machine);
        EXPECT_EQ(child<QComboBox>(*dialog, "SourceList").currentIndex(), -1);
        // With no entry selected there is nothing to hand over, so Done is disabled and
        // selection() is empty. Callers must check it before they dereference it.
        EXPECT_FALSE(child<QPushButton>(*dialog, "DoneBtn").isEnabled());
        EXPECT_FALSE(dialog->selection().has_value());
    }
}

TEST_F(SourceDialog, ChoosingNoneClosesTheLinkAndForgetsTheDevice)
{
    // The link reads the store only in load(), so the key has to be written first for the link to
    // start from COM1.
    writePortKey(store, direct(1, kAdapterA));
    link.load();
    auto dialog = open(link.settings().port, machine);
    choose(*dialog, "None");
    ASSERT_TRUE(dialog->selection().has_value());
    applySourceSelection(link, *dialog->selection());
    EXPECT_EQ(store.readInteger(kPortKey, "PortDev"), 0);
    // The device path has to go along with the mode; left behind, it would still name an adapter
    // the user has given up.
    EXPECT_EQ(store.readText(kPortKey, kPortDeviceValue), "");
    EXPECT_FALSE(link.isOpen());
}

TEST_F(SourceDialog, TheSimulatedPanelIsUsedForThisRunOnly)
{
    // An extra source is a label and a device path. It is listed after the network entries and has
    // no COM number.
    auto dialog = open(PortSettings{}, machine, {{"Simulated panel", "/dev/pts/7"}});
    EXPECT_EQ(entries(*dialog).back(), "Simulated panel");
    choose(*dialog, "Simulated panel");
    ASSERT_TRUE(dialog->selection().has_value());
    EXPECT_EQ(applySourceSelection(link, *dialog->selection()), std::nullopt);

    EXPECT_EQ(port.openedName, "/dev/pts/7");
    EXPECT_EQ(port.openedBaud, 9600);
    // The port was opened, yet nothing was written, so the next run starts with the settings it
    // had before.
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(SourceDialog, AtStartUpTheStoredDeviceIsOpenedUnderItsPortName)
{
    writePortKey(store, direct(3, kAdapterC));
    // Loading does not open the port; open() is a separate step.
    link.load();
    EXPECT_EQ(link.open(), std::nullopt);
    EXPECT_EQ(port.openedName, kAdapterC);
    // The status shows the COM name, although the port was opened by its device path.
    EXPECT_EQ(link.status().panel(StatusPanel::Port), "COM3 N 8 1 9600");
}

TEST_F(SourceDialog, ADeviceChosenAfterTheSimulatedPanelReplacesIt)
{
    auto simulated = open(PortSettings{}, machine, {{"Simulated panel", "/dev/pts/7"}});
    choose(*simulated, "Simulated panel");
    applySourceSelection(link, *simulated->selection());
    // The settings still describe the stored link and not the simulated panel, so this dialog
    // starts from them.
    auto adapter = open(link.settings().port, machine, {{"Simulated panel", "/dev/pts/7"}});
    choose(*adapter, "Direct via COM1");
    EXPECT_EQ(applySourceSelection(link, *adapter->selection()), std::nullopt);
    // A real choice must lift the override. If it stayed in force, the link would go on opening
    // /dev/pts/7 whatever the settings say.
    EXPECT_EQ(port.openedName, kAdapterA);
    EXPECT_EQ(link.status().panel(StatusPanel::Port), "COM1 N 8 1 9600");
}

// The network entries take the converter's address as a link URL; the last ones used are offered,
// and the stored one is shown again.
class NetworkSource : public SourceDialog {
protected:
    // Network links get a port of their own, so a test can tell from the two FakePort records
    // which one the link used.
    NetworkSource() { link.setNetworkPort(&network); }
    // The link outlives this fixture's port: it lets go of it first.
    ~NetworkSource() override { link.setNetworkPort(nullptr); }
    // Types the address key by key, so the dialog reacts as it does to a user. A network entry
    // must be selected first: the field is disabled otherwise, and a disabled widget takes no key
    // events.
    static void typeAddress(ui::TComPrtOpt& dialog, const QString& text)
    {
        auto& address = child<QComboBox>(dialog, "NetAddress");
        address.lineEdit()->clear();
        QTest::keyClicks(address.lineEdit(), text);
    }
    FakePort network;
};

TEST_F(NetworkSource, AnAddressThatIsNotALinkUrlKeepsDoneDisabled)
{
    auto dialog = open(PortSettings{}, machine);
    auto& list = child<QComboBox>(*dialog, "SourceList");
    EXPECT_FALSE(child<QComboBox>(*dialog, "NetAddress").isEnabled());
    list.setCurrentIndex(list.findText("Direct via network"));
    EXPECT_TRUE(child<QComboBox>(*dialog, "NetAddress").isEnabled());

    // A bare address without a scheme is refused as a whole. The next one has a good form, but its
    // port 99999 is above 65535, so it gets the message about the port instead.
    typeAddress(*dialog, "10.0.0.5");
    EXPECT_FALSE(child<QPushButton>(*dialog, "DoneBtn").isEnabled());
    EXPECT_EQ(child<QLabel>(*dialog, "NetAddressError").text(),
              "not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)");
    EXPECT_FALSE(dialog->selection().has_value());

    typeAddress(*dialog, "rfc2217://10.0.0.5:99999");
    EXPECT_FALSE(child<QPushButton>(*dialog, "DoneBtn").isEnabled());
    EXPECT_EQ(child<QLabel>(*dialog, "NetAddressError").text(), "the port must be a number from 1 to 65535");

    typeAddress(*dialog, "rfc2217://10.0.0.5:2217");
    EXPECT_TRUE(child<QPushButton>(*dialog, "DoneBtn").isEnabled());
    // The message must disappear once the address is valid, not just be replaced by the next
    // error.
    EXPECT_EQ(child<QLabel>(*dialog, "NetAddressError").text(), "");
}

TEST_F(NetworkSource, TheChosenAddressIsStoredOpenedAndOfferedAgain)
{
    link.load();
    auto dialog = open(link.settings().port, machine);
    // Recent addresses are handed over after the dialog is built and shown; it does not read them
    // from the store itself.
    dialog->setRecentAddresses(readRecentLinkUrls(store));
    auto& list = child<QComboBox>(*dialog, "SourceList");
    list.setCurrentIndex(list.findText("Direct via network"));
    // The brackets set the IPv6 address apart, so the colon before 4001 can be told from those
    // inside ::1.
    typeAddress(*dialog, "tcp://[::1]:4001");
    QTest::mouseClick(&child<QPushButton>(*dialog, "DoneBtn"), Qt::LeftButton);
    ASSERT_TRUE(dialog->selection().has_value());
    EXPECT_EQ(applySourceSelection(link, *dialog->selection()), std::nullopt);

    EXPECT_EQ(network.openedName, "tcp://[::1]:4001");
    // A network link must leave the serial port alone, not open it first and then switch.
    EXPECT_EQ(port.opens, 0);
    EXPECT_EQ(store.readText(kPortKey, kPortUrlValue), "tcp://[::1]:4001");
    EXPECT_EQ(store.readInteger(kPortKey, "PortDev"), 2);

    // Shown again: the network entry with the address, and the address among the recent ones.
    rememberLinkUrl(store, "rfc2217://converter:2217");
    auto again = open(link.settings().port, machine);
    again->setRecentAddresses(readRecentLinkUrls(store));
    EXPECT_EQ(selected(*again), "Direct via network");
    const auto& address = child<QComboBox>(*again, "NetAddress");
    // The field shows the stored address, although another one heads the list: filling in the
    // recent addresses must not replace the current text.
    EXPECT_EQ(address.currentText(), "tcp://[::1]:4001");
    ASSERT_EQ(address.count(), 2);
    // Newest first: the converter's URL was remembered last, so it comes before the address used
    // earlier.
    EXPECT_EQ(address.itemText(0), "rfc2217://converter:2217");
    EXPECT_EQ(address.itemText(1), "tcp://[::1]:4001");
    // Done without a change leaves the link as it is.
    const int opens = network.opens;
    QTest::mouseClick(&child<QPushButton>(*again, "DoneBtn"), Qt::LeftButton);
    EXPECT_EQ(applySourceSelection(link, *again->selection()), std::nullopt);
    // FakePort counts each open() call, even on a port that is already open, so a needless
    // reopening, which would interrupt a running link, would show here.
    EXPECT_EQ(network.opens, opens);
}

TEST_F(SourceDialog, TheSimulatedPanelInUseIsSelectedAndDoneChangesNothing)
{
    writePortKey(store, direct(1, kAdapterA));
    link.load();
    link.overridePort(LinkMode::Direct, "/dev/pts/7");
    ASSERT_EQ(link.open(), std::nullopt);
    // Counted after the override and the opening, so the comparison at the end covers only what
    // Done writes.
    const size_t stored = store.size();

    auto dialog = open(link.settings().port, machine, {{"Simulated panel", "/dev/pts/7"}});
    // The settings still name COM1, so the dialog can learn only from this call that the simulated
    // panel is in use. Without it COM1 would be selected, and Done would switch the link over.
    dialog->setOverriddenDevice(link.overriddenDevice());
    EXPECT_EQ(selected(*dialog), "Simulated panel");
    QTest::mouseClick(&child<QPushButton>(*dialog, "DoneBtn"), Qt::LeftButton);
    EXPECT_EQ(applySourceSelection(link, *dialog->selection()), std::nullopt);

    // The single opening is the one made by link.open() above.
    EXPECT_EQ(port.opens, 1);
    EXPECT_EQ(port.openedName, "/dev/pts/7");
    EXPECT_EQ(store.size(), stored);
    // The store and the link's settings both keep COM1 while the override is active, so the user's
    // own choice is there again in the next run.
    EXPECT_EQ(readPortKey(store), direct(1, kAdapterA));
    EXPECT_EQ(link.settings().port, direct(1, kAdapterA));
}

} // namespace
} // namespace kvt::test
