// A run with the simulated panel: it is the link whatever is stored, the Source dialog shows it as
// the link in use, and Done without a change leaves the link and the stored settings as they are.

#include "MainFormFixture.h"

#include "link/PortSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

namespace kvt::test {
namespace {

class SimulatedSource : public MainFormFixture {
protected:
    static PortSettings storedDirectCom1()
    {
        PortSettings p;
        p.mode = LinkMode::Direct;
        p.portNumber = 1;
        p.portName = "COM1";
        p.baudRate = kDirectBaud;
        return p;
    }

    // Opens Communications > Source, notes the selected entry and presses Done.
    QString confirmSourceDialogUnchanged()
    {
        QString selected = "(no dialog)";
        std::function<void()> answer = [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                QTimer::singleShot(10, answer);
                return;
            }
            selected = dialog->findChild<QComboBox*>("SourceList")->currentText();
            QTest::mouseClick(dialog->findChild<QPushButton*>("DoneBtn"), Qt::LeftButton);
        };
        QTimer::singleShot(0, answer);
        trigger("SourceItem");
        return selected;
    }
};

TEST_F(SimulatedSource, TheSimulatedPanelStandsInForAStoredSerialLinkAndStays)
{
    writePortKey(settings, storedDirectCom1());
    const size_t storedValues = settings.size();
    start();
    EXPECT_EQ(form->link().overriddenDevice(), app::RoutedSerialPort::kSimulatedDevice);
    EXPECT_TRUE(form->link().isOpen());

    EXPECT_EQ(confirmSourceDialogUnchanged(), "Simulated panel");
    EXPECT_EQ(form->link().overriddenDevice(), app::RoutedSerialPort::kSimulatedDevice);
    EXPECT_TRUE(form->link().isOpen());
    EXPECT_EQ(readPortKey(settings), storedDirectCom1());
    EXPECT_EQ(settings.size(), storedValues);

    // The simulated panel still answers on the link.
    logIn();
    click("DialBtn");
    EXPECT_TRUE(runTicksUntil([this] { return form->protocol().connected(); }));
}

TEST_F(SimulatedSource, WithNothingStoredNothingIsWritten)
{
    start();
    EXPECT_EQ(confirmSourceDialogUnchanged(), "Simulated panel");
    EXPECT_EQ(settings.size(), 0u);
    EXPECT_TRUE(form->link().isOpen());
}

} // namespace
} // namespace kvt::test
