/*
 * Checks how the port, dialler and modem settings travel between a settings store, the
 * LinkSettings structures and the two dialogs. Reading is forgiving: a value that is absent, of
 * the wrong kind or refused gives the default, and a modem text that is too long is cut. Writing
 * puts down every value of a key, so what was written loads back equal. The dialog functions apply
 * rules of their own, and the dialler's reports bad input by throwing instead of falling back.
 */
#include "link/LinkSettings.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

using namespace kvt;

namespace {

const std::string kPort = "Software\\Security\\Port";
const std::string kDialer = "Software\\Security\\Dialer";
const std::string kModem = "Software\\Security\\Modem";

TEST(LinkSettings, EmptyStoreGivesTheDefaults)
{
    const MemorySettingsStore empty;
    const LinkSettings s = loadLinkSettings(empty);

    EXPECT_EQ(s.port.mode, LinkMode::None);
    EXPECT_EQ(s.port.portName, "COM1");
    EXPECT_EQ(s.port.portNumber, 1);
    EXPECT_EQ(s.port.baudRate, 300);
    EXPECT_EQ(s.port.parity, 0);
    EXPECT_EQ(s.port.dataBits, 8);
    EXPECT_EQ(s.port.stopBits, 1);

    EXPECT_EQ(s.dialer.maxDialTries, 10);
    EXPECT_EQ(s.dialer.retryWaitSeconds, 5);
    // The two flags that are on are those for no dial tone and for an error; the other answers
    // lead to a redial.
    EXPECT_EQ(s.dialer.abortOn, (AbortOptions{false, false, false, true, true}));

    const ModemInfo& m = s.modem;
    // Modem texts are held in their written form, with ^M for a carriage return and ~ for a pause.
    // parseModemCommand turns them into bytes and waits later.
    EXPECT_EQ(m.initCmd, "ATZ^M");
    EXPECT_EQ(m.dialCmd, "ATDT");
    EXPECT_EQ(m.dialSuffix, "^M");
    EXPECT_EQ(m.cancelDialCmd, "^M");
    EXPECT_EQ(m.hangupCmd, "+++~~~ATH0^M");
    EXPECT_EQ(m.configCmd, "ATS10=200^M");
    EXPECT_EQ(m.answerCmd, "ATA^M");
    EXPECT_EQ(m.okMsg, "OK");
    EXPECT_EQ(m.connectMsg, "CONNECT");
    EXPECT_EQ(m.busyMsg, "BUSY");
    EXPECT_EQ(m.voiceMsg, "VOICE");
    EXPECT_EQ(m.noCarrierMsg, "NO CARRIER");
    EXPECT_EQ(m.noDialToneMsg, "NO DIALTONE");
    EXPECT_EQ(m.errorMsg, "ERROR");
    EXPECT_EQ(m.ringMsg, "RING");
    EXPECT_TRUE(m.lockDte);
    EXPECT_EQ(m.defaultBaud, 300);

    EXPECT_EQ(empty.size(), 0u); // reading writes nothing
}

TEST(LinkSettings, StoredPortValuesAreChecked)
{
    struct Case {
        const char* value;
        int32_t stored;
        // A pointer to member lets one table check different fields of PortSettings.
        int32_t PortSettings::*field;
        int32_t expected;
    };
    // A refused value becomes the default, not the nearest good one: 1234 and 14400 both give 300
    // baud, and 9 data bits give 8. Not every unusual rate is refused, as 9605 and 115209 come
    // back as stored.
    const Case cases[] = {
        {"BaudRate", 1234, &PortSettings::baudRate, 300},      {"BaudRate", 9605, &PortSettings::baudRate, 9605},
        {"BaudRate", 9600, &PortSettings::baudRate, 9600},     {"BaudRate", 300, &PortSettings::baudRate, 300},
        {"BaudRate", 115209, &PortSettings::baudRate, 115209}, {"BaudRate", 0, &PortSettings::baudRate, 300},
        {"BaudRate", -9600, &PortSettings::baudRate, 300},     {"BaudRate", 14400, &PortSettings::baudRate, 300},
        {"DataBits", 4, &PortSettings::dataBits, 8},           {"DataBits", 5, &PortSettings::dataBits, 5},
        {"DataBits", 9, &PortSettings::dataBits, 8},           {"StopBits", 0, &PortSettings::stopBits, 1},
        {"StopBits", 2, &PortSettings::stopBits, 2},           {"StopBits", 3, &PortSettings::stopBits, 1},
        {"PortID", 16, &PortSettings::portNumber, 16},         {"Parity", 2, &PortSettings::parity, 2},
    };
    for (const auto& c : cases) {
        // A new store for each case holds this one value alone, so no earlier row can affect the
        // result.
        MemorySettingsStore store;
        store.writeInteger(kPort, c.value, c.stored);
        EXPECT_EQ(readPortKey(store).*c.field, c.expected) << c.value << " " << c.stored;
    }
}

TEST(LinkSettings, UnknownLinkModeReadsAsNone)
{
    // The numbers are the stored form of the mode, so 1 must go on meaning Modem and 2 Direct for
    // existing settings to load correctly.
    const std::pair<int32_t, LinkMode> cases[] = {
        {0, LinkMode::None}, {1, LinkMode::Modem}, {2, LinkMode::Direct}, {3, LinkMode::None}, {-1, LinkMode::None}};
    for (const auto& [stored, mode] : cases) {
        MemorySettingsStore store;
        store.writeInteger(kPort, "PortDev", stored);
        EXPECT_EQ(readPortKey(store).mode, mode) << stored;
    }
}

TEST(LinkSettings, ModemTextsAreCutToTheirFields)
{
    MemorySettingsStore store;
    // The limit depends on the field: 41 characters for this command, 255 for the configuration
    // and 21 for an answer. Ring, with 8 characters, stays whole.
    store.writeText(kModem, "InitCmd", std::string(50, 'I'));
    store.writeText(kModem, "Config", std::string(300, 'C'));
    store.writeText(kModem, "OKMsg", std::string(30, 'K'));
    store.writeText(kModem, "Ring", "RINGRING");
    const ModemInfo m = readModemKey(store);
    EXPECT_EQ(m.initCmd, std::string(41, 'I'));
    EXPECT_EQ(m.configCmd, std::string(255, 'C'));
    EXPECT_EQ(m.okMsg, std::string(21, 'K'));
    EXPECT_EQ(m.ringMsg, "RINGRING");
}

TEST(LinkSettings, ValueOfTheWrongKindTakesTheDefault)
{
    MemorySettingsStore store;
    // Text is not converted, even though 9600 would be accepted as an integer.
    store.writeText(kPort, "BaudRate", "9600");
    store.writeInteger(kPort, "ComPort", 3);
    store.writeText(kDialer, "Retries", "x");
    const LinkSettings s = loadLinkSettings(store);
    EXPECT_EQ(s.port.baudRate, 300);
    EXPECT_EQ(s.port.portName, "COM1");
    EXPECT_EQ(s.dialer.maxDialTries, 10);
}

TEST(LinkSettings, EachKeyIsWrittenInFullAndReadsBack)
{
    LinkSettings s;
    // The order is mode, port name, port number, baud rate, parity, data bits, stop bits, device
    // and URL.
    s.port = {LinkMode::Modem, "COM4", 4, 9600, 0, 7, 2, "/dev/serial/by-id/usb-adapter-port0", "rfc2217://conv:2217"};
    s.dialer.maxDialTries = 3;
    s.dialer.retryWaitSeconds = 30;
    s.dialer.abortOn = {true, false, true, false, true};
    s.modem.dialCmd = "ATDP";
    s.modem.lockDte = false;
    s.modem.defaultBaud = 1200;

    MemorySettingsStore store;
    writePortKey(store, s.port);
    writeDialerKey(store, s.dialer);
    writeModemKey(store, s.modem);
    // Nine port values, two dialler numbers with five abort flags, and fifteen modem texts with
    // the lock and the baud rate. Values still at their defaults are counted too, so none is
    // skipped.
    EXPECT_EQ(store.size(), 9u + 7u + 17u);
    EXPECT_EQ(store.readInteger(kPort, "PortDev"), 1);
    EXPECT_EQ(store.readText(kPort, "ComPort"), "COM4");
    EXPECT_EQ(store.readText(kPort, "PortDevice"), "/dev/serial/by-id/usb-adapter-port0");
    EXPECT_EQ(store.readText(kPort, "PortUrl"), "rfc2217://conv:2217");
    // Flags are stored as the integers 1 and 0.
    EXPECT_EQ(store.readInteger(kDialer, "AbortOnVoice"), 1);
    EXPECT_EQ(store.readInteger(kDialer, "AbortOnNoDialTone"), 0);
    EXPECT_EQ(store.readText(kModem, "Hangup"), "+++~~~ATH0^M");
    EXPECT_EQ(store.readInteger(kModem, "Locked"), 0);

    EXPECT_EQ(loadLinkSettings(store), s);
}

TEST(LinkSettings, ModemDialogTrimsCutsAndFixesBaudAndLock)
{
    ModemInfo edited = defaultModemInfo();
    edited.initCmd = "  AT&F^M \t";
    // Trimming must come before cutting: the space goes first and 21 of the 25 letters stay. Cut
    // first, the text would keep the space and only 20 letters.
    edited.okMsg = " " + std::string(25, 'O');
    // The dialog overrides both of these with 300 and true, whereas the store can hold 1200 and
    // false, as the test above shows.
    edited.defaultBaud = 2400;
    edited.lockDte = false;
    const ModemInfo accepted = acceptModemFields(edited);
    EXPECT_EQ(accepted.initCmd, "AT&F^M");
    EXPECT_EQ(accepted.okMsg, std::string(21, 'O'));
    EXPECT_EQ(accepted.defaultBaud, 300);
    EXPECT_TRUE(accepted.lockDte);
    EXPECT_EQ(accepted.dialCmd, "ATDT");
}

TEST(LinkSettings, DiallerDialogNeedsWholeNumbers)
{
    const AbortOptions boxes = {true, true, false, false, false};
    // A leading space before a number is accepted.
    const DialerSettings d = dialerSettingsFromDialog("3", " 20", boxes);
    EXPECT_EQ(d.maxDialTries, 3);
    EXPECT_EQ(d.retryWaitSeconds, 20);
    EXPECT_EQ(d.abortOn, boxes);
    // Only the form of the number is checked here, not its range, so -1 passes.
    EXPECT_EQ(dialerSettingsFromDialog("-1", "0", boxes).maxDialTries, -1);

    // Empty and blank texts, trailing letters and a number too large for 32 bits are all refused.
    for (const char* bad : {"", "abc", "1x", "99999999999", " "}) {
        try {
            dialerSettingsFromDialog(bad, "5", boxes);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const std::invalid_argument& e) {
            // The message quotes the input exactly as typed, blanks included.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

} // namespace
