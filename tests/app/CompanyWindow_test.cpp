// The main window with a company database: the synchronisation after login and from the File
// menu runs away from the window, a site reserved by a colleague says so when loaded, and TO Panel
// asks first, with No as the default.
#include "MainFormFixture.h"

#include "PostgresCluster.h"

#include "company/CompanyConnInfo.h"
#include "company/CompanySchema.h"
#include "company/Reservations.h"
#include "history/HistoryRecord.h"
#include "ui/FileDialogs.h"

#include <QApplication>
#include <QSignalSpy>

namespace kvt::test {
namespace {

class CompanyWindow : public MainFormFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(cluster.failure(), "");
        database = cluster.createDatabase();
        PgConnection connection(cluster.conninfo(database));
        bringCompanySchemaUpToDate(connection);
    }
    // The status bar's message panel, once the window's thread has run what came back.
    bool statusBecomes(const std::function<bool(const std::string&)>& holds)
    {
        return QTest::qWaitFor([&] { return holds(form->statusText(2)); }, 20000);
    }

    PostgresCluster& cluster = sharedPostgresCluster();
    std::string database;
};

TEST_F(CompanyWindow, SynchronisedInTheBackgroundAndOnRequestAndAColleaguesReservationAskedAbout)
{
    {
        PgConnection connection(cluster.conninfo(database));
        reserveSite(connection, "Smith Farm", "ANNA", std::nullopt, HistoryTime{});
    }
    settings.writeText(kCompanySettingsKey, kCompanyConnInfoValue, cluster.conninfo(database));
    start();
    logIn();
    ASSERT_TRUE(statusBecomes([](const std::string& s) { return s.starts_with("up: 0 records, 0 sites"); }))
        << form->statusText(2);
    EXPECT_TRUE(ui::MessageBoxes::shown().empty()); // nobody asked, and nothing conflicted

    // A site saved and loaded under the reserved name says who holds it.
    const QString file = QString::fromStdString((folder / "data" / "Config" / "Smith Farm.C16").string());
    ui::FileDialogs::setNextFileName(file);
    click("SaveBtn");
    ui::FileDialogs::setNextFileName(file);
    click("LoadBtn");
    ASSERT_TRUE(statusBecomes([](const std::string& s) { return s == "This site is reserved by ANNA"; }))
        << form->statusText(2);

    // TO Panel asks first; No is the default and sends nothing.
    click("DialBtn");
    ASSERT_TRUE(runTicksUntil([this] { return form->protocol().connected() && form->protocol().codeAccepted(); }));
    ASSERT_TRUE(runTicksUntil([this] { return widget<QToolButton>("UpBtn")->isEnabled(); }));
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    click("UpBtn");
    const auto& asked = ui::MessageBoxes::shown().back();
    EXPECT_EQ(asked.message.text, "This site is reserved by ANNA. Send it to the panel all the same?");
    EXPECT_EQ(asked.defaultButton, BoxButton::No);
    EXPECT_FALSE(widget<QToolButton>("UpBtn")->isChecked());
    EXPECT_NE(form->protocol().nextCommand(), 'e'); // no write asked for

    // File > Synchronise: the site goes up, and the result is shown.
    const size_t shown = ui::MessageBoxes::shown().size();
    trigger("SyncItem");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui::MessageBoxes::shown().size() > shown; }, 20000));
    EXPECT_EQ(ui::MessageBoxes::shown().back().message.caption, "Synchronise");
    EXPECT_EQ(ui::MessageBoxes::shown().back().message.text, "up: 0 records, 1 sites; down: 0 sites, 0 records; "
                                                             "conflicts: 0");
}

TEST_F(CompanyWindow, AnUnreachableServerIsSaidOnceAndTheProgramGoesOn)
{
    settings.writeText(kCompanySettingsKey, kCompanyConnInfoValue, PostgresCluster::unreachableConninfo());
    start();
    logIn();
    ASSERT_TRUE(statusBecomes([](const std::string& s) { return s.starts_with("company database not reachable: "); }))
        << form->statusText(2);
    EXPECT_TRUE(ui::MessageBoxes::shown().empty());
    EXPECT_TRUE(widget<QPushButton>("LoadBtn")->isEnabled());
}

TEST_F(CompanyWindow, WithoutACompanyDatabaseThereIsNothingToSynchronise)
{
    start();
    logIn();
    EXPECT_FALSE(action("SyncItem")->isEnabled());
}

} // namespace
} // namespace kvt::test
