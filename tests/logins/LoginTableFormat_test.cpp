// The login table's stored form: the bytes written, and refusal of damaged tables.

#include "LoginTableBytes.h"

#include "logins/DefaultLoginTable.h"
#include "logins/LoginTableFormat.h"
#include "util/FormatError.h"
#include "util/MemorySettingsStore.h"

#include "util/LittleEndian.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

TEST(LoginTableFormat, TheDefaultTableIsWrittenByteForByte)
{
    const LoginTable table = defaultLoginTable({"Security", "kvt16i"}, DefaultLogin{});
    const Bytes expected = defaultTableBytes();
    // The header takes 101 + 101 + 2 + 4 = 208 bytes and a record 101 + 1 + 2 + 32 + 4 = 140,
    // together 348.
    ASSERT_EQ(expected.size(), 348u);
    EXPECT_EQ(encodeLoginTable(table), expected);
    EXPECT_EQ(decodeLoginTable(expected), table);
}

// Logins whose names differ only in case stay separate records, in their stored order. Encoding
// the decoded table again must give the same bytes, so nothing is lost on the way.
TEST(LoginTableFormat, SeveralLoginsKeepTheirOrderRightsAndHashes)
{
    Bytes bytes = tableHeader("Acme Alarms", "Panel Tool", 3);
    for (const Bytes& record : {loginRecord("alice", passwordHash("one"), {1, 0, 1}),
                                loginRecord("bob", passwordHash("two"), std::vector<std::uint8_t>(32, 1)),
                                loginRecord("ALICE", passwordHash("three"), {})})
        bytes.insert(bytes.end(), record.begin(), record.end());
    const LoginTable table = decodeLoginTable(bytes);
    EXPECT_EQ(table.companyName, "Acme Alarms");
    EXPECT_EQ(table.productName, "Panel Tool");
    ASSERT_EQ(table.size(), 3u);
    auto it = table.logins().begin();
    EXPECT_EQ(it->name, "alice");
    EXPECT_EQ(it->passwordHash, passwordHash("one"));
    EXPECT_TRUE(it->has(std::size_t{0}));
    EXPECT_FALSE(it->has(std::size_t{1}));
    EXPECT_EQ((++it)->name, "bob");
    EXPECT_EQ((++it)->name, "ALICE");
    EXPECT_EQ(encodeLoginTable(table), bytes);
}

// The header's count decides how much is read, so trailing bytes are neither an error nor another
// login.
TEST(LoginTableFormat, BytesAfterTheLastRecordAreIgnored)
{
    Bytes bytes = defaultTableBytes();
    bytes.insert(bytes.end(), {9, 9, 9});
    EXPECT_EQ(decodeLoginTable(bytes).size(), 1u);
}

TEST(LoginTableFormat, DamagedTablesAreRefusedWithTheirReason)
{
    const Bytes good = defaultTableBytes();
    const auto withCount = [&](std::int32_t count) {
        Bytes bytes = good;
        // The count lies behind the two 101-byte headings and a two-byte field: 101 + 101 + 2 =
        // 204.
        writeU32(bytes, 204, static_cast<std::uint32_t>(count));
        return bytes;
    };
    const auto withByte = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Each row damages one thing. A count of 2 needs 280 bytes of records where 140 are present,
    // and with one byte cut off no whole record is left. Offsets 0, 101 and 208 are the length
    // bytes of the three texts, which may say 100 at most.
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", Bytes{}, "shorter than its 208-byte header"},
        {"header cut", Bytes(good.begin(), good.begin() + 207), "shorter than its 208-byte header"},
        {"negative count", withCount(-1), "negative"},
        {"huge count", withCount(0x7FFFFFFF), "claims 2147483647 logins"},
        {"one record too many", withCount(2), "claims 2 logins but holds data for 1"},
        {"record cut", Bytes(good.begin(), good.end() - 1), "claims 1 logins but holds data for 0"},
        {"company too long", withByte(0, 101), "company name"},
        {"product too long", withByte(101, 255), "product name"},
        {"login name too long", withByte(208, 101), "login name"},
    };
    for (const auto& c : cases) {
        // The exception is caught by hand because its text matters too: it has to contain the
        // reason. A table that decodes without an exception is reported as a failure.
        try {
            decodeLoginTable(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

// An empty store gives the built-in login. Name and password are then read independently, and an
// empty password counts as not set: ADMIN is taken over while DUSK stays, until a password with
// text is stored.
TEST(DefaultLogin, IsASettingWhoseDefaultIsTheDocumentedLogin)
{
    MemorySettingsStore store;
    DefaultLogin login = DefaultLogin::read(store);
    EXPECT_EQ(login.name, "VIZUZ");
    EXPECT_EQ(login.password, "DUSK");

    store.writeText("Software\\Security\\Logins", "DefaultName", "ADMIN");
    store.writeText("Software\\Security\\Logins", "DefaultPassword", "");
    login = DefaultLogin::read(store);
    EXPECT_EQ(login.name, "ADMIN");
    EXPECT_EQ(login.password, "DUSK");
    store.writeText("Software\\Security\\Logins", "DefaultPassword", "s3cret");
    EXPECT_EQ(encodeLoginTable(defaultLoginTable({"Security", "kvt16i"}, DefaultLogin::read(store))),
              defaultTableBytes("Security", "kvt16i", "ADMIN", "s3cret"));
}

TEST(DefaultLoginTable, HeadingsAndNamesAreCutToTheirFields)
{
    // A text field is a length byte and 100 characters, so 150 must be cut before encoding.
    const std::string longText(150, 'x');
    const LoginTable table = defaultLoginTable({longText, longText}, DefaultLogin{longText, "pw"});
    EXPECT_EQ(table.companyName.size(), 100u);
    EXPECT_EQ(table.productName.size(), 100u);
    EXPECT_EQ(table.logins().front().name.size(), 100u);
}

} // namespace
} // namespace kvt::test
