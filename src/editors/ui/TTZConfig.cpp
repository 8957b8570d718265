/*
 * Puts one time zone's days, times and week chart in a window and redraws the chart from what the
 * controls show. A redraw happens when a record is shown and when a day box or TZInvert is
 * clicked; both paths end in TZInfoChange. The zone to open at is stored first and read only when
 * the window activates.
 */
#include "editors/ui/TTZConfig.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

constexpr const char* kDayBoxes[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

} // namespace

TTZConfig::TTZConfig(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, time_zone_editor::texts(), parent),
      editor_(context.panel, view(), context.login),
      factory_({&time_zone_editor::bindings()}, time_zone_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    // Seven days and TZInvert make eight cells, so two columns give four rows.
    std::vector<Cell> days(std::begin(kDayBoxes), std::end(kDayBoxes));
    days.emplace_back("TZInvert");
    auto* dayGrid = new QWidget(body);
    layOutGrid(*dayGrid, factory_, days, 2);
    auto* times = new QWidget(body);
    layOutGrid(*times, factory_, {"TZStart", "TZEnd"}, 2);
    // recordShown dereferences chart_, so the chart has to exist before a record is shown.
    chart_ = new ChartView(kChartWidth, kChartHeight, 0, body);
    chart_->setObjectName("TZPict");
    layout->addWidget(dayGrid);
    layout->addWidget(times);
    layout->addWidget(chart_);
    buildFrame(editor_, factory_, body);

    std::vector<std::string> redrawing(std::begin(kDayBoxes), std::end(kDayBoxes));
    redrawing.emplace_back("TZInvert");
    // findChild searches this window's descendants, so the boxes are looked up after the body has
    // gone to buildFrame.
    for (const std::string& name : redrawing)
        connect(findChild<QCheckBox*>(QString::fromStdString(name)), &QCheckBox::clicked, this,
                [this] { TZInfoChange(); });
}

int TTZConfig::EditTimeZone(int timeZone)
{
    // exec() leads to activate(), which reads the stored number, so it is set first.
    enterAt(timeZone);
    exec();
    // The zone on display at closing, which can differ from the argument.
    return editor_.displayedTimeZone();
}

void TTZConfig::activate()
{
    editor_.EditTimeZone(timeZone_);
    recordShown();
}

void TTZConfig::TZInfoChange() { chart_->setLines(editor_.TZInfoChange(chart_->chartHeight())); }

} // namespace kvt::ui
