// The company database for the desktop program: every outcome a text, the reservations' rules.

#include "CompanyFixture.h"

#include "company/CompanyExchange.h"
#include "company/Reservations.h"

namespace kvt::test {
namespace {

using CompanyExchange = CompanyTest;

// Needs neither server nor fixture, as both functions work on reservations already fetched.
TEST(CompanyReservations, TheOpenSitesReservationAndWhetherAnotherHoldsIt)
{
    const std::vector<Reservation> reservations{{"Smith Farm", "ANNA", std::nullopt}, {"Jones", "bert", kSomeTime}};
    // The result points into the vector, so it is good only while the vector lives unchanged. The
    // site's name matches in any letter case.
    EXPECT_EQ(reservationOf(reservations, "smith farm"), &reservations[0]);
    EXPECT_EQ(reservationOf(reservations, "Brown"), nullptr);
    const struct {
        const Reservation* reservation;
        const char* operatorName;
        bool another;
    } cases[] = {
        {&reservations[0], "ANNA", false},   {&reservations[0], "anna", false}, {&reservations[0], "BERT", true},
        {&reservations[0], "ANNABEL", true}, {nullptr, "BERT", false},
    };
    // Operator names are compared whole and without regard to case: ANNA is anna but not ANNABEL.
    // No reservation at all means that nobody else holds the site.
    for (const auto& c : cases)
        EXPECT_EQ(reservedByAnother(c.reservation, c.operatorName), c.another) << c.operatorName;
}

TEST_F(CompanyExchange, FailuresComeBackAsTextsAndAnUnreachableServerMeansOffline)
{
    const std::string unreachable = PostgresCluster::unreachableConninfo();
    const SyncResult sync = synchroniseWithCompany(unreachable, {scratch.path(), "ANNA", kSomeTime, {}});
    // A failure leaves the report empty and puts its reason in the text; no exception reaches the
    // caller, which can show the text as it stands.
    EXPECT_FALSE(sync.report);
    EXPECT_TRUE(sync.failure.starts_with("company database not reachable: ")) << sync.failure;
    EXPECT_TRUE(sync.failure.ends_with("; working offline")) << sync.failure;
    const ReservationsResult reservations = fetchReservations(unreachable, kSomeTime);
    EXPECT_FALSE(reservations.reservations);
    EXPECT_TRUE(reservations.failure.starts_with("company database not reachable: ")) << reservations.failure;

    // A connection string with a password is refused before anything connects, and not repeated.
    const SyncResult withPassword =
        synchroniseWithCompany(conninfo() + " password=hunter2", {scratch.path(), "ANNA", kSomeTime, {}});
    EXPECT_FALSE(withPassword.report);
    EXPECT_FALSE(withPassword.failure.empty());
    // The refusal may explain itself but not quote the connection string.
    EXPECT_EQ(withPassword.failure.find("hunter2"), std::string::npos) << withPassword.failure;
}

TEST_F(CompanyExchange, ASynchronisationAndTheReservationsOverConnectionsOfTheirOwn)
{
    Laptop anna = laptop("anna", "ANNA");
    anna.newSite("Smith", {"location=Smith Farm"});
    anna.recordRead("Smith");
    // The connection is opened inside the call from the string, unlike the fixture's own sync,
    // which opens one and passes it on.
    const SyncResult result = synchroniseWithCompany(conninfo(), {anna.folder(), "ANNA", kSomeTime, {}});
    ASSERT_TRUE(result.report) << result.failure;
    EXPECT_EQ(syncReportLines(*result.report),
              std::vector<std::string>{"up: 1 records, 1 sites; down: 0 sites, 0 records; conflicts: 0"});

    {
        // The block closes this connection before the reservations are fetched over another, so
        // the reservation must really have been stored.
        PgConnection connection(conninfo());
        reserveSite(connection, "Smith", "BERT", std::nullopt, kSomeTime);
    }
    const ReservationsResult reservations = fetchReservations(conninfo(), kSomeTime);
    ASSERT_TRUE(reservations.reservations) << reservations.failure;
    // The pointer leads into the result's own list, which outlives this statement.
    EXPECT_TRUE(reservedByAnother(reservationOf(*reservations.reservations, "smith"), "ANNA"));
}

} // namespace
} // namespace kvt::test
