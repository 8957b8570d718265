// The time-zone picker and the time-zone editor: masks, charts, active slots, typed times and
// entering at a time zone.
#include "WindowFixture.h"

#include "editors/ui/TDialForm.h"
#include "editors/ui/TIntermed.h"
#include "editors/ui/TTZConfig.h"
#include "model/DialRecord.h"
#include "model/TimeZoneRecord.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace kvt::test {
namespace {

using ui::TTZConfig;

// Time zones are prepared directly in `panel`, then a window is opened on them and its chart
// lines, labels or stored values are read back.
class TimeZoneWindows : public WindowFixture {
protected:
    // Time zone `n` active on Monday only, 09:00 to 09:20.
    void mondayMorning(size_t n)
    {
        using namespace TimeZoneRecord;
        // `tz` refers to the record inside the store, so the setters change `panel` without a
        // separate save. All seven days are written, which makes the result independent of the
        // defaults.
        Record tz = panel.timeZones.record(n);
        for (const FieldDef* day : {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday})
            tz.setFlag(*day, day == &Monday);
        tz.setFlag(Inverted, false);
        tz.setNumber(StartTime, 9 * 3600);
        tz.setNumber(EndTime, 9 * 3600 + 20 * 60);
    }
    // Keeps the vertical lines that run exactly from `base` to `top`, which is how an active slot
    // is drawn; anything else on the chart is dropped.
    static std::vector<ChartLine> slotLines(const std::vector<ChartLine>& lines, int base, int top)
    {
        std::vector<ChartLine> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [&](const ChartLine& l) { return l.y1 == base && l.y2 == top && l.x1 == l.x2; });
        return found;
    }
    std::string label(QWidget& w) { return control<QLabel>(w, "TZName").text().toStdString(); }
};

TEST_F(TimeZoneWindows, PickerTicksTheMaskAndReturnsTheTickedBoxesOnlyOnOk)
{
    // Box n stands for bit n-1: 0x05 has bits 0 and 2 set, so boxes 1 and 3 start ticked.
    uint8_t mask = 0x05;
    // Queued before PickTimeZones(), because that call does not return until the dialog is closed.
    whenModal([](QWidget& w) {
        for (int tz = 1; tz <= 8; ++tz)
            EXPECT_EQ(isChecked(w, ("TZCheck" + std::to_string(tz)).c_str()), tz == 1 || tz == 3) << tz;
        click(w, "TZCheck8");
        click(w, "CancelBtn");
    });
    EXPECT_FALSE(picker().PickTimeZones(mask));
    EXPECT_EQ(mask, 0x05);

    whenModal([](QWidget& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Time Zones");
        click(w, "TZCheck8");
        click(w, "OKBtn");
    });
    EXPECT_TRUE(picker().PickTimeZones(mask));
    // Box 8 adds bit 7: 0x05 | 0x80 = 0x85.
    EXPECT_EQ(mask, 0x85);
}

TEST_F(TimeZoneWindows, ChartsDrawMondayNineToNineTwentyAsOneLineAtX107)
{
    mondayMorning(0);
    TTZConfig editor(context(), nullptr);
    // enterAt() counts from one, so 1 is the record that mondayMorning(0) filled.
    editor.enterAt(1);
    editor.show();
    const int h = editor.chart().chartHeight();
    // A slot is 20 minutes, or 1200 seconds: 09:00 is 32400 / 1200 = slot 27. On Sunday that would
    // be x = 7 + 27 = 34, and Monday lies 73 further right, at 107. The end is exclusive, so 09:20
    // adds no second line.
    EXPECT_EQ(slotLines(editor.chart().lines(), h - 8, 8), (std::vector<ChartLine>{{107, h - 8, 107, 8}}));

    // startPick() with show() displays the picker without blocking, so the test can click in it
    // and read the chart in between.
    picker().startPick(0x01);
    picker().show();
    EXPECT_EQ(slotLines(picker().chart().lines(), 124, 84), (std::vector<ChartLine>{{107, 124, 107, 84}}));
    click(picker(), "TZCheck1");
    EXPECT_TRUE(slotLines(picker().chart().lines(), 124, 84).empty());
    picker().reject();
}

TEST_F(TimeZoneWindows, EditorChartFollowsTheDayBoxesBeforeAnythingIsStored)
{
    mondayMorning(0);
    TTZConfig editor(context(), nullptr);
    editor.show();
    click(editor, "Tuesday");
    const int h = editor.chart().chartHeight();
    // One line for Monday and one for Tuesday: the chart follows the boxes while the record,
    // checked next, still has Tuesday off.
    EXPECT_EQ(slotLines(editor.chart().lines(), h - 8, 8).size(), 2u);
    EXPECT_FALSE(panel.timeZones.record(0).flag(TimeZoneRecord::Tuesday));
}

TEST_F(TimeZoneWindows, ActiveSlotsFollowStartEndAndTheInvertBox)
{
    // Sunday only, so that the slot lines' x is 7 + slot.
    struct Case {
        // Start and end are in seconds since midnight; both slot numbers are inclusive.
        uint32_t start, end;
        int firstActive, lastActive; // -1: none
    };
    // 28800 / 1200 = 24 is the first active slot. 61200 / 1200 = 51 is where the period ends, so
    // 50 is the last. Equal start and end give no active slot at all.
    for (const Case c : {Case{28800, 61200, 24, 50}, Case{36000, 36000, -1, -1}}) {
        SCOPED_TRACE(c.start);
        using namespace TimeZoneRecord;
        Record tz = panel.timeZones.record(0);
        for (const FieldDef* day : {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday})
            tz.setFlag(*day, day == &Sunday);
        tz.setFlag(Inverted, false);
        tz.setNumber(StartTime, c.start);
        tz.setNumber(EndTime, c.end);

        TTZConfig editor(context(), nullptr);
        editor.show();
        const int h = editor.chart().chartHeight();
        // Reads the chart afresh on each call, so the same lambda serves before and after the
        // invert click. Taking 7 off x gives back the slot number.
        auto drawnSlots = [&] {
            std::vector<int> drawn;
            for (const ChartLine& l : slotLines(editor.chart().lines(), h - 8, 8))
                drawn.push_back(l.x1 - 7);
            return drawn;
        };
        // Splits the day's 72 slots in two: in the first case 27 are active (24 to 50) and 45
        // inverted. With -1 and -1 no slot qualifies, so all 72 land in `inverted`.
        std::vector<int> active, inverted;
        for (int p = 0; p < 72; ++p)
            (p >= c.firstActive && p <= c.lastActive ? active : inverted).push_back(p);
        EXPECT_EQ(drawnSlots(), active);
        click(editor, "TZInvert");
        EXPECT_EQ(drawnSlots(), inverted);
    }
}

TEST_F(TimeZoneWindows, TypedTimesAreStoredInSeconds)
{
    // `open` and `stored` are functions so that the window is built inside the loop and the value
    // is read after OK.
    struct Case {
        const char* field;
        const char* typed;
        std::function<std::unique_ptr<QDialog>()> open;
        std::function<uint32_t()> stored;
        uint32_t seconds;
    };
    // 07:30 is 7 * 3600 + 30 * 60 = 27000 and 23:00 is 23 * 3600 = 82800.
    const Case kCases[] = {
        {"TZStart", "0730", [this] { return std::make_unique<TTZConfig>(context(), nullptr); },
         [this] { return panel.timeZones.record(0).number(TimeZoneRecord::StartTime); }, 27000},
        {"TimStart", "2300", [this] { return std::make_unique<ui::TDialForm>(context(), nullptr); },
         [this] { return panel.dialler.record(0).number(DialRecord::TestTime); }, 82800},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.field);
        std::unique_ptr<QDialog> w = c.open();
        w->show();
        type(*w, c.field, c.typed);
        // The field puts in the colon during typing: the digits "0730" already read "07:30" before
        // OK is clicked.
        EXPECT_EQ(control<QLineEdit>(*w, c.field).text().toStdString(), std::string(c.typed).insert(2, ":"));
        click(*w, "DoneBtn");
        EXPECT_EQ(c.stored(), c.seconds);
    }
}

TEST_F(TimeZoneWindows, AnImpossibleTimeIsRefusedWithAMessage)
{
    TTZConfig editor(context(), nullptr);
    editor.show();
    // Both parts are out of range, hour 25 and minute 61. OK must then show one message and leave
    // the window open.
    type(editor, "TZEnd", "2561");
    click(editor, "DoneBtn");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(kTimeEntryError)});
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(TimeZoneWindows, PickerConfiguresThePressedTimeZoneAndItsChangesOutliveCancel)
{
    picker().startPick(0);
    picker().show();
    // configureTimeZone() takes no argument; the box pressed beforehand tells it to open at time
    // zone 6.
    QTest::mousePress(&control(picker(), "TZCheck6"), Qt::LeftButton);
    QTest::mouseRelease(&control(picker(), "TZCheck6"), Qt::LeftButton);
    whenModal([this](QWidget& w) {
        EXPECT_EQ(label(w), "Time Zone 6");
        click(w, "NextBtn");
        EXPECT_EQ(label(w), "Time Zone 7");
        type(w, "TZDetail", "Night shift");
        click(w, "DoneBtn");
    });
    picker().configureTimeZone();
    // Cancelling the picker drops its ticks but not what the nested editor stored. The text was
    // typed after Next, at time zone 7, hence index 6 below.
    picker().reject();
    EXPECT_EQ(panel.timeZones.record(6).text(TimeZoneRecord::Description), "Night shift");
}

TEST_F(TimeZoneWindows, TheHubOpensTheTimeZoneEditorAtTimeZoneOne)
{
    ui::TIntermed hub(dataModule, panel, login, {}, nullptr);
    hub.show();
    std::string shown;
    // Has to be queued before the click on TZoneBtn, which blocks while the editor is open. The
    // captured references stay valid because the click returns only after the editor has closed.
    whenModal([&](QWidget& w) {
        shown = label(w);
        click(w, "CancelBtn");
    });
    click(hub, "TZoneBtn");
    EXPECT_EQ(shown, "Time Zone 1");
}

} // namespace
} // namespace kvt::test
