// The real-time monitor's widgets: each group of lights with its legend, the selectors, the
// heartbeat and battery, Override and Done.
#include "monitor/ui/TRealForm.h"

#include "monitor/ui/Light.h"
#include "monitor/ui/Selector.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// Section order carries the meaning: TRealForm.cpp maps section 0 to On or Disarm by index. These
// are the built-in captions, which textsRestored replaces.
const QStringList kOnOff{QStringLiteral("On"), QStringLiteral("Off")};
const QStringList kAreaChoices{QStringLiteral("Dis"), QStringLiteral("Arm"), QStringLiteral("Stay")};
constexpr int kLegendColumns = 3;

// The stem and a number make an object name: "Zone" and 3 give "Zone3".
QString numbered(const char* stem, size_t n) { return QString::fromLatin1(stem) + QString::number(n); }

// The light has no parent yet; it gets one when the layout holding it is set on a group or window.
Light* namedLight(const QString& name)
{
    auto* light = new Light;
    light->setObjectName(name);
    return light;
}

Selector* namedSelector(const QString& name, const QStringList& captions)
{
    auto* selector = new Selector(captions);
    selector->setObjectName(name);
    return selector;
}

// Setting the layout makes the box the parent of the widgets already in it, which is how the
// parentless lights, labels and selectors come to be owned.
QGroupBox* group(const char* name, const char* title, QLayout* layout)
{
    auto* box = new QGroupBox(QString::fromLatin1(title));
    box->setObjectName(name);
    box->setLayout(layout);
    return box;
}

QLabel* numberLabel(size_t n)
{
    auto* label = new QLabel(QString::number(n));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// These labels carry texts for other widgets and sit in no layout. They need the window as parent
// to be owned, and hiding keeps them from appearing in its corner.
QLabel* TRealForm::hiddenLabel(const char* name, const char* text)
{
    QLabel* hidden = label(name, QString::fromLatin1(text));
    hidden->setParent(this);
    hidden->hide();
    return hidden;
}

// The label is returned without a parent, so the caller must add it to a layout or set one.
QLabel* TRealForm::label(const char* name, const QString& text)
{
    auto* made = new QLabel(text);
    made->setObjectName(name);
    return made;
}

// Adds a row of sample lights with captions below a group's items. It spans the columns the grid
// has at this moment, so the items must be added first.
template <typename LightEnum>
void TRealForm::addLegend(QGridLayout* grid, int row, std::initializer_list<std::pair<LightEnum, const char*>> entries)
{
    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(4);
    int n = 0;
    for (const auto& [value, name] : entries) {
        const std::string_view text = legendText(value);
        QLabel* caption = label(name, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        // The comparison is with the built-in English legend, before any text is restored.
        // Captions that match are remembered, and textsRestored gives them the shared On and Off
        // texts.
        if (text == "On")
            onLegends_.push_back(caption);
        else if (text == "Off")
            offLegends_.push_back(caption);
        // Three light and caption pairs fit in a row: entry 4 goes to row 1, with its light in
        // column 2 and its caption in column 3. The colour comes from colourOf, as in Refresh, so
        // legend and lights agree.
        legend->addWidget(new Light(colourOf(value)), n / kLegendColumns, 2 * (n % kLegendColumns));
        legend->addWidget(caption, n / kLegendColumns, 2 * (n % kLegendColumns) + 1);
        ++n;
    }
    // Column 6 lies past the three pairs and stays empty; it takes the spare width and keeps the
    // pairs together on the left.
    legend->setColumnStretch(2 * kLegendColumns, 1);
    grid->addLayout(legend, row, 0, 1, grid->columnCount());
}

// Creates every widget the other methods dereference without a check, so it must run before texts,
// permissions or a refresh.
void TRealForm::build()
{
    RTCaption = hiddenLabel("RTCaption", "Real Time Monitoring");
    OnLab = hiddenLabel("OnLab", "On");
    OffLab = hiddenLabel("OffLab", "Off");
    BattCap = hiddenLabel("BattCap", "Battery Voltage");
    setWindowTitle(RTCaption->text());

    // Tampers and areas form the upper row; outputs stand below the tampers, with time zones and
    // system stacked beside them.
    auto* right = new QGridLayout;
    right->addWidget(buildTampers(), 0, 0);
    right->addWidget(buildAreas(), 0, 1);
    right->addWidget(buildOutputs(), 1, 0);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(buildTimeZones());
    rightColumn->addWidget(buildSystem());
    rightColumn->addStretch(1);
    right->addLayout(rightColumn, 1, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(buildZones());
    body->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buildFooter());
}

// Each zone has one row for its state, its bypass light and its bypass selector. Row 0 holds the
// headings, so zone 1 is in row 1 and zone 16 in row 16, and the legend follows in row 17.
QGroupBox* TRealForm::buildZones()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->addWidget(label("ZnHdr", QStringLiteral("Zone")), 0, 0);
    grid->addWidget(label("BpHdr", QStringLiteral("Byp")), 0, 2);
    grid->addWidget(label("BsHdr", QStringLiteral("Bypass")), 0, 3);
    for (size_t n = 0; n < zoneLights_.size(); ++n) {
        const int row = static_cast<int>(n) + 1;
        zoneLights_[n] = namedLight(numbered("Zone", n + 1));
        bypassLights_[n] = namedLight(numbered("Byp", n + 1));
        bypassSelectors_[n] = namedSelector(numbered("BypSel", n + 1), kOnOff);
        grid->addWidget(numberLabel(n + 1), row, 0);
        grid->addWidget(zoneLights_[n], row, 1);
        grid->addWidget(bypassLights_[n], row, 2, Qt::AlignCenter);
        grid->addWidget(bypassSelectors_[n], row, 3);
    }
    // The enum is named explicitly because the compiler cannot deduce it from nested braces.
    addLegend<ZoneLight>(grid, grid->rowCount(),
                         {{ZoneLight::Off, "LegZOff"},
                          {ZoneLight::On, "LegZOn"},
                          {ZoneLight::Alarm, "LegZAlarm"},
                          {ZoneLight::TwentyFourHourAlarm, "LegZ24"},
                          {ZoneLight::Bypassed, "LegZByp"},
                          {ZoneLight::EntryTiming, "LegZEntry"}});
    return group("ZoneGrp", "Zones", grid);
}

QGroupBox* TRealForm::buildTampers()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->addWidget(label("ShortLab", QStringLiteral("Shorted")), 0, 0, 1, 2);
    grid->addWidget(label("OpenLab", QStringLiteral("Open")), 0, 2, 1, 2);
    const size_t half = tamperLights_.size() / 2;
    for (size_t n = 0; n < tamperLights_.size(); ++n) {
        // Lights 1 to 8 under "Shorted", 9 to 16 under "Open", each numbered 1 to 8.
        const int column = n < half ? 0 : 2;
        // Index 10 goes to row 3 of the "Open" column: its object name is "Tamp11", but the number
        // beside it is 3.
        const int row = static_cast<int>(n % half) + 1;
        tamperLights_[n] = namedLight(numbered("Tamp", n + 1));
        grid->addWidget(numberLabel(n % half + 1), row, column);
        grid->addWidget(tamperLights_[n], row, column + 1);
    }
    addLegend<TamperLight>(grid, grid->rowCount(),
                           {{TamperLight::Off, "LegTOff"},
                            {TamperLight::On, "LegTOn"},
                            {TamperLight::Alarm, "LegTAlarm"},
                            {TamperLight::Radio, "LegTRadio"},
                            {TamperLight::Fault, "LegTFault"}});
    return group("TampGrp", "Tampers", grid);
}

QGroupBox* TRealForm::buildAreas()
{
    auto* grid = new QGridLayout;
    for (size_t n = 0; n < areaLights_.size(); ++n) {
        // Index 0 gives A and index 2 gives C, so the last area's widgets are "AreaC" and
        // "AreaSelC".
        const QString letter(QChar('A' + static_cast<char>(n)));
        const int row = static_cast<int>(n);
        areaLights_[n] = namedLight(QStringLiteral("Area") + letter);
        areaSelectors_[n] = namedSelector(QStringLiteral("AreaSel") + letter, kAreaChoices);
        grid->addWidget(new QLabel(letter), row, 0);
        grid->addWidget(areaLights_[n], row, 1);
        grid->addWidget(areaSelectors_[n], row, 2);
    }
    addLegend<AreaLight>(grid, grid->rowCount(),
                         {{AreaLight::Disarmed, "LegADis"},
                          {AreaLight::Armed, "LegAArm"},
                          {AreaLight::StayMode, "LegAStay"},
                          {AreaLight::ExitTiming, "LegAExit"}});
    // The areas take rows 0 to 2 and the legend row 3, so this stretches the empty row 4, which
    // absorbs the spare height and keeps the areas at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return group("AreaGrp", "Areas", grid);
}

QGroupBox* TRealForm::buildOutputs()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    // There is no heading here, so output 1 sits in row 0 and the legend in row 8.
    for (size_t n = 0; n < outputLights_.size(); ++n) {
        const int row = static_cast<int>(n);
        outputLights_[n] = namedLight(numbered("Out", n + 1));
        outputSelectors_[n] = namedSelector(numbered("OutSel", n + 1), kOnOff);
        grid->addWidget(numberLabel(n + 1), row, 0);
        grid->addWidget(outputLights_[n], row, 1);
        grid->addWidget(outputSelectors_[n], row, 2);
    }
    addLegend<OnOffLight>(grid, grid->rowCount(), {{OnOffLight::Off, "LegOOff"}, {OnOffLight::On, "LegOOn"}});
    return group("OutGrp", "Outputs", grid);
}

// Time zones run across, with numbers in row 0 and lights in row 1. They have no selectors, as the
// window only shows them.
QGroupBox* TRealForm::buildTimeZones()
{
    auto* grid = new QGridLayout;
    for (size_t n = 0; n < timeZoneLights_.size(); ++n) {
        timeZoneLights_[n] = namedLight(numbered("TZ", n + 1));
        grid->addWidget(new QLabel(QString::number(n + 1)), 0, static_cast<int>(n), Qt::AlignCenter);
        grid->addWidget(timeZoneLights_[n], 1, static_cast<int>(n), Qt::AlignCenter);
    }
    addLegend<OnOffLight>(grid, 2, {{OnOffLight::Off, "LegTZOff"}, {OnOffLight::On, "LegTZOn"}});
    return group("TZGrp", "Time Zones", grid);
}

QGroupBox* TRealForm::buildSystem()
{
    auto* grid = new QGridLayout;
    // Each entry holds the address of a member pointer, so the loop can store the new light in the
    // form. Refresh dereferences all seven, so a light left out here would stay null.
    const std::array<std::tuple<Light**, const char*, const char*, const char*>, 7> rows{{
        {&mainsLight_, "MainsLt", "MainsLab", "Mains Fail"},
        {&lowBatteryLight_, "LowBatLt", "LowBatLab", "Low Battery"},
        {&lineLight_, "LineLt", "LineLab", "Line Failure"},
        {&callLight_, "CallLt", "CallLab", "Call Failure"},
        {&panicLight_, "PanicLt", "PanicLab", "Panic"},
        {&panelLight_, "PanelLt", "PanelLab", "Panel"},
        {&keypadLight_, "KeypadLt", "KeypadLab", "Keypad"},
    }};
    int n = 0;
    for (const auto& [light, lightName, labelName, text] : rows) {
        *light = namedLight(QString::fromLatin1(lightName));
        // The lights go four to a column, with labels to their right: entry 5, the panel, has its
        // light in row 1, column 2 and its label in column 3.
        grid->addWidget(*light, n % 4, 2 * (n / 4));
        grid->addWidget(label(labelName, QString::fromLatin1(text)), n % 4, 2 * (n / 4) + 1);
        ++n;
    }
    grid->setColumnStretch(3, 1);
    return group("SysGrp", "System", grid);
}

QWidget* TRealForm::buildFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    beatLights_[0] = namedLight(QStringLiteral("Beat1"));
    beatLights_[1] = namedLight(QStringLiteral("Beat2"));
    row->addWidget(beatLights_[0]);
    row->addWidget(beatLights_[1]);
    // The label starts empty; textsRestored puts the caption in and Refresh the reading. The
    // minimum width leaves room for the longer text.
    BattLab = label("BattLab", {});
    BattLab->setMinimumWidth(180);
    row->addWidget(BattLab);
    row->addStretch(1);
    // The selectors do nothing on their own: the technician must learn that Override sends them.
    QLabel* hint = label("OverHint", QStringLiteral("Arm, Dis, Stay, On and Off choose; Override sends the choices "
                                                    "to the panel."));
    hint->setWordWrap(true);
    row->addWidget(hint, 2);
    OverBtn = new QPushButton(QStringLiteral("Override"));
    OverBtn->setObjectName("OverBtn");
    // Whether the button can be pressed is settled later by applyPermissions.
    connect(OverBtn, &QPushButton::clicked, this, [this] { OverBtnClick(); });
    auto* done = new QPushButton(QStringLiteral("Done"));
    done->setObjectName("DoneBtn");
    // As the default button, Done is what Enter normally presses, so the key closes the window
    // rather than sending the choices.
    done->setDefault(true);
    // accept leads to done, which leaves the protocol before the dialog closes.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(OverBtn);
    row->addWidget(done);
    return footer;
}

} // namespace kvt::ui
