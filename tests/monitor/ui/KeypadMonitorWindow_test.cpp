// The keypad activity monitor: its history lines, status labels and the polls it asks for.
#include "MonitorFixture.h"

#include "monitor/ui/TKeyMonForm.h"
#include "protocol/ProtocolRig.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

namespace kvt::test {
namespace {

using testing::ProtocolRig;

// The lookup is dereferenced at once, so n must name a label the window has; these tests use
// KLine1 to KLine16.
QString line(const QWidget& window, int n)
{
    return window.findChild<QLabel*>(QStringLiteral("KLine") + QString::number(n))->text();
}

QString statusLabel(const QWidget& window, const char* name) { return window.findChild<QLabel*>(name)->text(); }

// Entry k has key code k and keypad 1 + k % 3, except entry 9, which is empty.
KeyHistory historyFrom(uint8_t start)
{
    // Byte 0 is the start position, bytes 1 to 16 are the key codes and bytes 17 to 32 the
    // keypads. Entry 5 puts key 5 in reply[6] and keypad 1 + 5 % 3 = 3 in reply[22].
    std::array<uint8_t, 33> reply{};
    reply[0] = start;
    for (uint8_t k = 0; k < 16; ++k) {
        reply[1 + k] = k;
        // Entry 9 keeps its key code 9 and gets keypad 0, so its blank line must come from the
        // keypad byte alone.
        reply[17 + k] = static_cast<uint8_t>(k == 9 ? 0 : 1 + k % 3);
    }
    return decodeKeyHistory(reply);
}

// Both 16-bit fields go in low byte first: the bits in bytes 38 and 39, the value in bytes 40 and
// 41.
KeypadStatus statusWith(uint8_t flags, uint16_t bits)
{
    std::array<uint8_t, 42> reply{};
    reply[0] = 2;
    reply[3] = flags;
    // Gives 0x00, 0x11, 0x22 and so on to 0xFF, so a swapped or skipped buffer byte shows in the
    // label.
    for (uint8_t n = 0; n < 16; ++n)
        reply[4 + n] = static_cast<uint8_t>(0x10 * n + n);
    reply[20] = 7;
    reply[38] = static_cast<uint8_t>(bits & 0xFF);
    reply[39] = static_cast<uint8_t>(bits >> 8);
    // 0x04D2 is 1234, the number the value label must show.
    reply[40] = 0xD2;
    reply[41] = 0x04;
    return decodeKeypadStatus(reply);
}

TEST_F(MonitorTest, HistoryLinesStartAtTheStartPosition)
{
    ui::TKeyMonForm window(dataModule, nullptr);
    window.RefreshHistory(historyFrom(5));
    const std::string spaces(13, ' ');
    EXPECT_EQ(line(window, 1).toStdString(), "3" + spaces + "5");        // entry 5
    EXPECT_EQ(line(window, 4).toStdString(), "3" + spaces + "8");        // entry 8
    EXPECT_EQ(line(window, 5), "");                                      // entry 9 is empty
    EXPECT_EQ(line(window, 6).toStdString(), "2" + spaces + "Control");  // entry 10
    EXPECT_EQ(line(window, 11).toStdString(), "1" + spaces + "Exclude"); // entry 15
    EXPECT_EQ(line(window, 12).toStdString(), "1" + spaces + "0");       // entry 0
    EXPECT_EQ(line(window, 16).toStdString(), "2" + spaces + "4");       // entry 4
}

TEST_F(MonitorTest, TheKeyHeadingStandsOverTheKeysAndTheWindowKeepsItsSize)
{
    ui::TKeyMonForm window(dataModule, nullptr);
    window.show();
    const QSize empty = window.size();
    window.RefreshHistory(historyFrom(5));
    QApplication::processEvents();
    EXPECT_EQ(window.size(), empty);
    // A window that never had a history gives the reference size, so the filled lines may not ask
    // for more room either.
    EXPECT_EQ(window.sizeHint(), ui::TKeyMonForm(dataModule, nullptr).sizeHint());

    const QString heading = window.findChild<QLabel*>("KeyHead")->text();
    // The search starts at index 1 to pass over a "Key" at the very start of the heading. The keys
    // stand at index 14, after one keypad digit and 13 spaces.
    EXPECT_EQ(heading.indexOf("Key", 1), line(window, 6).indexOf("Control")) << heading.toStdString();
}

TEST_F(MonitorTest, TheStatusLabelsShowTheChosenKeypad)
{
    ui::TKeyMonForm window(dataModule, nullptr);
    EXPECT_TRUE(window.findChild<QRadioButton*>("NoMon")->isChecked());
    EXPECT_EQ(window.findChild<QRadioButton*>("Kpd4")->text(), "keypad 4");
    window.chooseKeypad(2);
    // 0x0D sets bits 0, 2 and 3, which give the flag names; 0x8001 sets the lowest and highest
    // bits, hence a 1 at each end of the bits label.
    window.RefreshStatus(statusWith(0x0D, 0x8001));
    EXPECT_EQ(statusLabel(window, "KpdLab"), "Keypad 2");
    EXPECT_EQ(statusLabel(window, "FlagsLab"), "Flags: Alive Walking Input Done");
    EXPECT_EQ(statusLabel(window, "BufLab"), "Buffer = 00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(statusLabel(window, "PtrLab"), "Pointer = 7");
    EXPECT_EQ(statusLabel(window, "ValLab"), "Value = 1234");
    EXPECT_EQ(statusLabel(window, "BitsLab"), "Bits = 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    // Bit 1 alone adds no name, so just the heading is left.
    window.RefreshStatus(statusWith(0x02, 0));
    EXPECT_EQ(statusLabel(window, "FlagsLab"), "Flags:");

    // "No Monitor" empties the labels, and a late status does not fill them again.
    window.findChild<QRadioButton*>("NoMon")->click();
    EXPECT_EQ(window.selectedKeypad(), 0u);
    EXPECT_EQ(statusLabel(window, "KpdLab"), "");
    window.RefreshStatus(statusWith(0x0D, 0));
    EXPECT_EQ(statusLabel(window, "FlagsLab"), "");
}

TEST_F(MonitorTest, WithALinkTheHistoryAndStatusPollsAlternate)
{
    ProtocolRig rig;
    rig.connect();
    ASSERT_TRUE(rig.runUntilIdle());
    ui::TKeyMonForm window(dataModule, rig.protocol.get());
    rig.run(30);
    // With no keypad chosen the history alone is polled. The subtraction is unsigned and needs at
    // least five requests made by now.
    EXPECT_EQ(rig.requestLetters(rig.requests.size() - 5), "LLLLL");

    window.findChild<QRadioButton*>("Kpd3")->click();
    // The request list keeps growing, so each phase notes its size first and looks only at what
    // follows.
    size_t before = rig.requests.size();
    rig.run(60);
    EXPECT_EQ(rig.requestLetters(before).substr(0, 6), "KLKLKL");
    EXPECT_EQ(rig.requestsOf('K', before)[0].data, std::vector<uint8_t>{3});
    EXPECT_EQ(statusLabel(window, "KpdLab"), "Keypad 3");

    window.findChild<QRadioButton*>("NoMon")->click();
    // This run comes before the mark so that a status poll still under way at the click is not
    // counted.
    rig.run(20);
    before = rig.requests.size();
    rig.run(40);
    EXPECT_EQ(rig.requestLetters(before).find('K'), std::string::npos);
    EXPECT_NE(rig.requestLetters(before).find('L'), std::string::npos);

    window.accept();
    // There is no settling run here: not one history poll may go out once accept() has returned.
    before = rig.requests.size();
    rig.run(40);
    EXPECT_EQ(rig.requestLetters(before).find('L'), std::string::npos);
}

} // namespace
} // namespace kvt::test
