// Site reservations on the company database, and the connection string's rules.

#include "CompanyFixture.h"

#include "company/CompanyConnInfo.h"
#include "company/Reservations.h"

namespace kvt::test {
namespace {

using Reserving = CompanyTest;

// The time is an argument of each call below, so expiry is tested by passing a later one, without
// waiting.
constexpr HistoryTime kNow = kSomeTime;
constexpr auto kHour = std::chrono::hours(1);

// Anna holds Smith for an hour and Jones without an end, so two hours later the first has lapsed
// and the second still stands. That difference carries the second half of the test.
TEST_F(Reserving, AnotherOperatorsReservationHoldsUntilReleasedOrExpired)
{
    PgConnection connection(conninfo());
    reserveSite(connection, "Smith", "ANNA", kNow + kHour, kNow);
    reserveSite(connection, "Jones", "ANNA", std::nullopt, kNow);

    // The names differ from the stored one in letter case only, and both calls must still meet
    // Anna's reservation; the message gives the name as she wrote it, Smith.
    for (const auto& refused :
         std::vector<std::function<void()>>{[&] { reserveSite(connection, "SMITH", "BOB", std::nullopt, kNow); },
                                            [&] { releaseSite(connection, "smith", "BOB", kNow); }}) {
        try {
            refused();
            ADD_FAILURE() << "another operator's reservation was taken over";
        } catch (const CompanyError& e) {
            EXPECT_EQ(std::string(e.what()), "site Smith is reserved by ANNA");
        }
    }
    const auto list = currentReservations(connection, kNow);
    ASSERT_EQ(list.size(), 2u);
    // The list comes in order of site, not of reservation: Jones, reserved second, is at 0 and
    // Smith at 1.
    EXPECT_EQ(list[1].site, "Smith");
    EXPECT_EQ(list[1].operatorName, "ANNA");
    EXPECT_EQ(list[1].until, kNow + kHour);
    EXPECT_EQ(list[0].until, std::nullopt);

    // Expired, it is no longer listed and another may reserve it.
    const HistoryTime later = kNow + 2 * kHour;
    // At two hours past kNow only Jones is left, as Smith ended at one hour.
    EXPECT_EQ(currentReservations(connection, later).size(), 1u);
    reserveSite(connection, "Smith", "BOB", std::nullopt, later);
    EXPECT_EQ(currentReservations(connection, later)[1].operatorName, "BOB");

    // The first release removes the reservation and returns true. The second finds none and
    // returns false, where a reservation held by another would throw.
    EXPECT_TRUE(releaseSite(connection, "Jones", "ANNA", later));
    EXPECT_FALSE(releaseSite(connection, "Jones", "ANNA", later));
}

// Each role lacks one privilege that an operation needs; the refusal names what the operation
// needs, and with those privileges it goes through.
TEST_F(Reserving, ARoleWithoutAPrivilegeIsRefusedWithThePrivilegeNamed)
{
    // The reader can only look, the keeper can also write but not delete, and the stranger can do
    // nothing. Releasing needs DELETE, which is why the keeper may reserve but not release.
    grantRole("reader", "GRANT SELECT ON reservation TO reader;");
    grantRole("keeper", "GRANT SELECT, INSERT, UPDATE ON reservation TO keeper;");
    grantRole("stranger", "REVOKE ALL ON reservation FROM stranger;");
    struct Case {
        const char* role;
        std::function<void(PgConnection&)> operation;
        // The whole message expected, or empty when the operation must succeed.
        std::string refusal;
    };
    const auto reserve = [](PgConnection& c) { reserveSite(c, "Smith", "ANNA", std::nullopt, kNow); };
    const auto release = [](PgConnection& c) { releaseSite(c, "Smith", "ANNA", kNow); };
    const auto list = [](PgConnection& c) { currentReservations(c, kNow); };
    const std::string denied = "permission denied for table reservation (the role needs ";
    // The one reservation that succeeds comes last, so the releases before it are refused although
    // no case has reserved Smith yet: the missing privilege alone decides.
    for (const Case& c :
         {Case{"reader", reserve,
               "the company database refused to reserve site Smith: " + denied +
                   "SELECT, INSERT and UPDATE on reservation)"},
          Case{"reader", release,
               "the company database refused to release site Smith: " + denied +
                   "SELECT, UPDATE and DELETE on reservation)"},
          Case{"keeper", release,
               "the company database refused to release site Smith: " + denied +
                   "SELECT, UPDATE and DELETE on reservation)"},
          Case{"stranger", list,
               "the company database refused to list the reservations: " + denied + "SELECT on reservation)"},
          Case{"reader", list, ""}, Case{"keeper", reserve, ""}}) {
        // Privileges belong to the role that logged in, so each case opens its own connection.
        PgConnection connection(conninfo(c.role));
        try {
            c.operation(connection);
            // Reached only when nothing was thrown, so a case that expected a refusal fails here.
            // A refusal of a case that expected none fails below instead, as its message is not
            // empty.
            EXPECT_EQ(c.refusal, "") << c.role << " was not refused";
        } catch (const CompanyError& e) {
            EXPECT_EQ(e.kind(), CompanyError::Kind::Refused) << c.role;
            EXPECT_EQ(e.what(), c.refusal) << c.role;
        }
    }
    EXPECT_EQ(value("SELECT operator FROM reservation"), "ANNA"); // keeper's, once
}

TEST(CompanyConnInfo, APasswordOrAnUnreadableStringIsRefusedWithoutRepeatingIt)
{
    struct Case {
        const char* conninfo;
        bool accepted;
    };
    // Both forms are covered, key=value pairs and URI, each with and without a password. The last
    // string has a word without an equals sign, so it cannot be parsed, and that word may itself
    // be a mistyped password.
    for (const Case& c : {Case{"host=db.example port=5432 dbname=company sslmode=verify-full", true},
                          Case{"postgresql://tech@db.example/company?sslmode=require", true},
                          Case{"service=company", true}, Case{"host=db dbname=company password=s3cret", false},
                          Case{"postgresql://tech:s3cret@db/company", false}, Case{"host=db s3cret", false}}) {
        try {
            checkCompanyConnInfo(c.conninfo);
            EXPECT_TRUE(c.accepted) << c.conninfo;
        } catch (const CompanyError& e) {
            EXPECT_FALSE(c.accepted) << c.conninfo;
            // Holds for the unreadable string too: quoting the part that failed to parse would
            // reveal the word.
            EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos) << e.what();
        }
    }
    // The first choice wins when it has text; an empty one counts as not given and the second is
    // used. With neither, the result is nullopt rather than an empty string.
    EXPECT_EQ(chooseCompanyConnInfo(std::string("a"), std::string("b")), "a");
    EXPECT_EQ(chooseCompanyConnInfo(std::string(), std::string("b")), "b");
    EXPECT_EQ(chooseCompanyConnInfo(std::nullopt, std::nullopt), std::nullopt);
}

} // namespace
} // namespace kvt::test
