// The README's first visit, step by step through the real windows by name, on a fresh data
// folder with the simulated panel as the link: it ends with the site named in the history and in
// the report, and with the TO Panel question listing the change in the editors' words.
#include "MainFormFixture.h"

#include "history/HistoryDatabase.h"
#include "model/ZoneRecord.h"
#include "report/RecordingPage.h"
#include "report/ReportJob.h"
#include "ui/FileDialogs.h"
#include "util/Crc16.h"

#include <QApplication>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace kvt::test {
namespace {

template <typename W>
W& childOf(QWidget& window, const char* name)
{
    W* found = window.findChild<W*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no ") + name + " in " + window.objectName().toStdString());
    return *found;
}

void press(QWidget& window, const char* name)
{
    QTest::mouseClick(&childOf<QAbstractButton>(window, name), Qt::LeftButton);
}

void retype(QWidget& window, const char* name, const QString& text)
{
    auto& field = childOf<QLineEdit>(window, name);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

// Runs `act` on the modal window that `open` shows, once it is up.
void whenShown(const std::function<void(QWidget&)>& act, const std::function<void()>& open)
{
    QTimer::singleShot(0, [act] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        act(*window);
    });
    open();
}

class FirstVisit : public MainFormFixture {};

TEST_F(FirstVisit, TheReadmesStepsEndWithTheSiteNamedInTheHistoryAndTheReport)
{
    start();
    EXPECT_EQ(form->statusText(1), "Direct");

    // 2. Log in, and change the own password at once.
    logIn();
    whenShown(
        [](QWidget& password) {
            retype(password, "Pword1", "harvest");
            retype(password, "Pword2", "harvest");
            press(password, "OKBtn");
        },
        [this] { trigger("ChangeOwnItem"); });
    EXPECT_NE(form->logins().find("VIZUZ", Crc16Text("harvest")), nullptr);

    // 3. A site from the defaults, its details typed, saved under the site's name.
    click("NewBtn");
    for (const auto& [field, text] : {std::pair{"Location", "Smith Farm, Upper Road"}, {"PhNumb", "01632960123"}}) {
        widget<QLineEdit>(field)->setFocus();
        QTest::keyClicks(widget<QLineEdit>(field), text);
        QTest::keyClick(widget<QLineEdit>(field), Qt::Key_Tab);
    }
    const QString file = QString::fromStdString((folder / "data" / "Config" / "Smith Farm.C16").string());
    ui::FileDialogs::setNextFileName(file);
    click("SaveBtn");

    // 4. Start, then FROM Panel with the meter running to 100 %.
    click("DialBtn");
    ASSERT_TRUE(runTicksUntil([this] { return form->statusText(2) == "Connected"; }));
    ASSERT_TRUE(runTicksUntil([this] { return widget<QLabel>("PanClock")->isVisible(); }));
    int highest = 0;
    QObject::connect(widget<QProgressBar>("Meter"), &QProgressBar::valueChanged,
                     [&highest](int value) { highest = std::max(highest, value); });
    click("DownBtn");
    ASSERT_TRUE(runTicksUntil([this] {
        return form->protocol().referenceValid() && form->protocol().activeCommand() == 0 &&
               form->protocol().nextCommand() == 0;
    }));
    EXPECT_EQ(highest, 100);

    // 5. Edit, Zones (Inputs): zone 1's entry delay, OK, then Done.
    const auto before = form->site().panel.zones.record(0).number(ZoneRecord::EntryDelay);
    const auto after = before == 45 ? 50 : 45;
    whenShown(
        [after](QWidget& hub) {
            whenShown(
                [after, &hub](QWidget& zones) {
                    retype(zones, "ZoneEntDel", QString::number(after));
                    press(zones, "DoneBtn");
                    QTimer::singleShot(0, [&hub] { press(hub, "DoneBtn"); });
                },
                [&hub] { press(hub, "ZoneBtn"); });
        },
        [this] { click("ConfigBtn"); });
    EXPECT_EQ(form->site().panel.zones.record(0).number(ZoneRecord::EntryDelay), static_cast<uint32_t>(after));

    // 6. TO Panel lists the change in the editors' words; Yes sends it.
    ui::MessageBoxes::setNextAnswer(BoxButton::Yes);
    click("UpBtn");
    const std::string listed = ui::MessageBoxes::shown().back().details;
    EXPECT_EQ(listed, "Zone 1, Entry Delay: " + std::to_string(before) + " -> " + std::to_string(after));
    ASSERT_TRUE(runTicksUntil([this] {
        return form->protocol().activeCommand() == 0 && form->protocol().nextCommand() == 0 &&
               !widget<QToolButton>("UpBtn")->isChecked();
    }));

    // 7. Obtain and View the events, Save, Stop, and the history of the site.
    click("EventBtn");
    ASSERT_TRUE(runTicksUntil([this] { return widget<QPushButton>("EvShowBtn")->isEnabled(); }));
    int eventRows = 0;
    whenShown(
        [&eventRows](QWidget& viewer) {
            eventRows = childOf<QTableWidget>(viewer, "EvGrid").rowCount();
            press(viewer, "DoneBtn");
        },
        [this] { click("EvShowBtn"); });
    EXPECT_GT(eventRows, 0);
    ui::FileDialogs::setNextFileName(file);
    click("SaveBtn");
    click("HangBtn");
    ASSERT_TRUE(runTicksUntil([this] { return form->protocol().linkStopped(); }));

    std::vector<std::string> listedRecords;
    whenShown(
        [&listedRecords](QWidget& history) {
            const auto& grid = childOf<QTableWidget>(history, "RecordGrid");
            for (int row = 0; row < grid.rowCount(); ++row) {
                std::string line;
                for (int column = 0; column < grid.columnCount(); ++column)
                    if (const QTableWidgetItem* item = grid.item(row, column))
                        line += item->text().toStdString() + "|";
                listedRecords.push_back(line);
            }
            press(history, "CloseBtn");
        },
        [this] { trigger("HistoryItem"); });
    const auto records = HistoryDatabase(folder / "data" / HistoryDatabase::kFileName, HistoryTime{}).list();
    ASSERT_GE(records.size(), 2u);
    EXPECT_TRUE(std::all_of(records.begin(), records.end(),
                            [](const HistoryRecord& r) { return r.facts.site == "Smith Farm"; }));
    EXPECT_EQ(listedRecords.size(), records.size());

    // The report's "Data File Saved As" row names the site as the history does.
    RecordingPage page;
    printReport(
        {form->site().panel, form->site().details, form->site().recordName(), ReportCaptions(), kAllSections, "today"},
        page);
    const auto& texts = page.texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Smith Farm"; }));
}

} // namespace
} // namespace kvt::test
