/*
 * Lets the user tick time zones, keeps a chart in step with the ticks, and hands the result back
 * as a mask. PickTimeZones loads the boxes, runs the dialog modally and reads them back only on
 * OK. Pressing a box or asking for its menu remembers its number, which the menu's configure
 * action uses later. The chart depends on both the ticks and the panel's time zones, so it is
 * redrawn after a change to either.
 */
#include "editors/ui/TTimeZones.h"

#include "editors/ui/TTZConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {

TTimeZones::TTimeZones(const EditorContext& context, QWidget* parent)
    : EditorWindow(context.dataModule, time_zone_picker::texts(), parent), context_(context)
{
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    menu_ = new QMenu(this);
    menu_->setObjectName("TZMenu");
    // Both menu items start with empty text and are known by object name; finishTexts runs once
    // they and the buttons exist.
    QAction* configure = menu_->addAction(QString());
    configure->setObjectName("ConfigItem");
    menu_->setDefaultAction(configure);
    QAction* proceed = menu_->addAction(QString());
    proceed->setObjectName("ContinueItem");
    connect(configure, &QAction::triggered, this, [this] { configureTimeZone(); });

    constexpr int kPerRow = TimeZonePicker::kTimeZones / 2;
    for (int tz = 1; tz <= TimeZonePicker::kTimeZones; ++tz) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromStdString(time_zone_picker::box(tz)));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        // With eight zones there are four to a row: zone 5 gives row 4 / 4 = 1 and column 4 % 4 =
        // 0.
        boxes->addWidget(box, (tz - 1) / kPerRow, (tz - 1) % kPerRow);
        connect(box, &QCheckBox::pressed, this, [this, tz] { remember(tz); });
        connect(box, &QCheckBox::clicked, this, [this] { drawChart(); });
        // A right click does not emit pressed, so the zone is remembered here too. popup() returns
        // at once, and the action that fires afterwards relies on that number.
        connect(box, &QCheckBox::customContextMenuRequested, this, [this, tz, box](const QPoint& at) {
            remember(tz);
            menu_->popup(box->mapToGlobal(at));
        });
    }
    layout->addLayout(boxes);
    chart_ = new ChartView(kChartWidth, kChartHeight, kChartTop, this);
    layout->addWidget(chart_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = button("OKBtn", this);
    ok->setDefault(true);
    QPushButton* cancel = button("CancelBtn", this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    finishTexts();
}

bool TTimeZones::PickTimeZones(uint8_t& mask)
{
    startPick(mask);
    if (exec() != QDialog::Accepted)
        return false;
    // Reached only after OK; cancelling returns earlier and leaves the caller's mask untouched.
    mask = pickedMask();
    return true;
}

void TTimeZones::remember(int timeZone) { picker_.TZCheckMouseDown(timeZone); }

void TTimeZones::configureTimeZone()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor covers only the building of the window and is restored before the modal
    // show, so the user does not work under it.
    TTZConfig editor(context_, this);
    QApplication::restoreOverrideCursor();
    editor.EditTimeZone(picker_.zoneToConfigure());
    // The ticks are unchanged, but the zones they stand for may have been edited.
    drawChart();
}

void TTimeZones::activate()
{
    view().setWindowCaption(view().caption("Form"));
    drawChart();
}

void TTimeZones::drawChart() { chart_->setLines(picker_.chart(view(), context_.panel.timeZones)); }

} // namespace kvt::ui
