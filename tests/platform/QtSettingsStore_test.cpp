/*
 * Settings are written through one store and read back through another, or through plain
 * QSettings, to show what really reaches the settings file and under which names. The fixture
 * first points QSettings' native user scope at a temporary directory, so the user's own settings
 * are neither read nor changed. The writing store usually lives in an inner block, which ends it
 * before the reader is built. The same path is then taken with whole link settings and with pinned
 * certificates, whose addresses hold characters that a settings key could trip over.
 */
#include "QtTestApp.h"
#include "link/CertificateTrust.h"
#include "link/LinkSettings.h"
#include "platform/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace kvt;

namespace {

class QtSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvt::testing::testApplication();
        ASSERT_TRUE(dir.isValid());
        // Only QSettings objects made after this call use the new path, so a store must not be a
        // fixture member: it would be built before SetUp runs.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }

    QTemporaryDir dir;
};

TEST_F(QtSettingsStoreTest, ValuesSurviveANewStore)
{
    {
        QtSettingsStore store;
        store.writeInteger("Software\\Security\\Port", "BaudRate", 9600);
        store.writeText("Software\\Security\\Port", "ComPort", "COM3");
        store.writeBool("Software\\Security\\Dialer", "AbortOnBusy", true);
        store.writeText("Software\\Security\\Modem", "Hangup", "+++~~~ATH0^M");
    }
    const QtSettingsStore store;
    EXPECT_EQ(store.readInteger("Software\\Security\\Port", "BaudRate"), 9600);
    EXPECT_EQ(store.readText("Software\\Security\\Port", "ComPort"), "COM3");
    EXPECT_EQ(store.readBool("Software\\Security\\Dialer", "AbortOnBusy"), true);
    EXPECT_EQ(store.readText("Software\\Security\\Modem", "Hangup"), "+++~~~ATH0^M");
    // A name that was never written reads as nullopt, not as 0.
    EXPECT_EQ(store.readInteger("Software\\Security\\Port", "PortID"), std::nullopt);
    EXPECT_EQ(store.readInteger("Software\\Security\\Port", "ComPort"), std::nullopt); // not a number
}

// Under the organisation "Security" each key is a group of its own.
TEST_F(QtSettingsStoreTest, KeysBecomeGroupsUnderTheOrganisation)
{
    QtSettingsStore store;
    store.writeInteger("Software\\Security\\Port", "PortDev", 2);
    store.writeText("Software\\Security\\KVT16", "File1", "site.C16");
    EXPECT_TRUE(store.location().startsWith(dir.path() + QStringLiteral("/Security/")));

    // Reads past the store to fix the layout on disk: `Software\Security\Port` with `PortDev` has
    // to appear as `Port/PortDev`.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Security"), QStringLiteral("kvt16i"));
    EXPECT_EQ(raw.value(QStringLiteral("Port/PortDev")).toInt(), 2);
    EXPECT_EQ(raw.value(QStringLiteral("KVT16/File1")).toString(), QStringLiteral("site.C16"));
}

TEST_F(QtSettingsStoreTest, LinkSettingsRoundTrip)
{
    LinkSettings s;
    s.port = {LinkMode::Direct,      "COM3", 3, 9600, 0, 8, 1, "/dev/serial/by-id/usb-adapter-port0",
              "rfc2217://[::1]:2217"};
    s.dialer.maxDialTries = 4;
    s.modem.initCmd = "AT&F^M";
    {
        QtSettingsStore store;
        writePortKey(store, s.port);
        writeDialerKey(store, s.dialer);
        writeModemKey(store, s.modem);
    }
    // The whole structure is compared, so a field that is written but not loaded again fails here
    // if its value differs from the default.
    EXPECT_EQ(loadLinkSettings(QtSettingsStore()), s);
}

// Accepted certificates are kept under the converter's address, brackets and colons included.
TEST_F(QtSettingsStoreTest, CertificatePinsKeepTheirAddresses)
{
    const std::string fingerprint(95, 'A');
    {
        QtSettingsStore store;
        CertificatePins(store).pin("[::1]:4001", fingerprint);
        CertificatePins(store).pin("converter.site:4001", "x");
    }
    QtSettingsStore store;
    EXPECT_EQ(store.readText(kPinnedCertificatesKey, "[::1]:4001"), fingerprint);
    EXPECT_EQ(store.readText(kPinnedCertificatesKey, "converter.site:4001"), "x");
    // The port number is part of the name: a pin for 4001 says nothing about 4002.
    EXPECT_EQ(store.readText(kPinnedCertificatesKey, "[::1]:4002"), std::nullopt);
}

} // namespace
