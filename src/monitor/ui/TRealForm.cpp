/*
 * Runs the real-time window: live-state replies arrive in Refresh and become light colours, and
 * the operator's choices leave through OverBtnClick as one action record. The selectors hold the
 * choices, choices() collects them when Override is pressed, and ActionDone clears them. The
 * constructor builds the widgets, restores their texts, applies the permissions and registers with
 * the protocol last. After that, protocol_ is non-null only while this window is the open monitor.
 * Item n of every array is item n of the live state and of the action record.
 */
#include "monitor/ui/TRealForm.h"

#include "monitor/BatteryVoltage.h"
#include "monitor/ui/Light.h"
#include "monitor/ui/Selector.h"
#include "protocol/PanelProtocol.h"

#include <QLabel>
#include <QPushButton>

namespace kvt::ui {
namespace {

// The area selector's sections, in the order of the choices list.
constexpr std::array<AreaAction, 3> kAreaSections = {AreaAction::Disarm, AreaAction::Arm, AreaAction::Stay};
// The two-way selectors' sections: "On", then "Off".
constexpr std::array<SwitchAction, 2> kSwitchSections = {SwitchAction::On, SwitchAction::Off};

// The section number indexes kAreaSections, so 1 gives Arm. kNone is -1 and must be caught before
// the cast to size_t.
AreaAction areaAction(const Selector& selector)
{
    const int n = selector.choice();
    return n == Selector::kNone ? AreaAction::None : kAreaSections.at(static_cast<size_t>(n));
}

SwitchAction switchAction(const Selector& selector)
{
    const int n = selector.choice();
    return n == Selector::kNone ? SwitchAction::None : kSwitchSections.at(static_cast<size_t>(n));
}

// The rule receives the index, not the state byte, so one helper serves the boolean and the byte
// arrays; the caller's lambda picks the item.
template <size_t N, typename Rule>
void showLights(const std::array<Light*, N>& lights, Rule rule)
{
    for (size_t n = 0; n < N; ++n)
        lights[n]->setColour(rule(n));
}

} // namespace

TRealForm::TRealForm(TDMod& dataModule, PanelProtocol* protocol, const OperatorRights& rights, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), protocol_(protocol),
      permissions_(RealTimePermissions::of(rights))
{
    // The steps below dereference the labels and selectors that build creates, so it must run
    // first.
    build();
    finishBuild({{kAreaChoicesList, {"Dis", "Arm", "Stay"}}});
    restoreTexts();
    applyPermissions();
    clearSelections();
    // Refresh writes to the lights and labels, hence registration after everything else.
    if (protocol_ != nullptr && !protocol_->openRealTimeMonitor(*this))
        protocol_ = nullptr; // the link offers no monitor: the window shows, nothing feeds it
}

TRealForm::~TRealForm() { leaveProtocol(); }

// The pointer is cleared so that the destructor, coming after done, does not close the monitor a
// second time.
void TRealForm::leaveProtocol()
{
    if (protocol_ != nullptr)
        protocol_->closeMonitor();
    protocol_ = nullptr;
}

void TRealForm::done(int result)
{
    leaveProtocol();
    FormDialog::done(result);
}

// Copies the restored texts to the widgets that show them: the hidden labels feed the title,
// legends and selectors, so "On" and "Off" are translated once for the whole window.
void TRealForm::textsRestored()
{
    setWindowTitle(RTCaption->text());
    for (QLabel* legend : onLegends_)
        legend->setText(OnLab->text());
    for (QLabel* legend : offLegends_)
        legend->setText(OffLab->text());
    QStringList areaChoices;
    // The list's order is that of the sections: disarm, arm, stay. A translation may change the
    // words but not their order.
    for (const std::string& text : items(kAreaChoicesList))
        areaChoices << QString::fromStdString(text);
    for (Selector* selector : areaSelectors_)
        selector->setCaptions(areaChoices);
    const QStringList onOff{OnLab->text(), OffLab->text()};
    for (Selector* selector : bypassSelectors_)
        selector->setCaptions(onOff);
    for (Selector* selector : outputSelectors_)
        selector->setCaptions(onOff);
    // This shows the bare caption until the next Refresh adds a reading.
    BattLab->setText(BattCap->text());
}

// Disabled selectors stay visible. Override is enabled as soon as one of the three groups is
// permitted.
void TRealForm::applyPermissions()
{
    OverBtn->setEnabled(permissions_.override);
    for (Selector* selector : areaSelectors_)
        selector->setEnabled(permissions_.areas);
    for (Selector* selector : bypassSelectors_)
        selector->setEnabled(permissions_.bypass);
    for (Selector* selector : outputSelectors_)
        selector->setEnabled(permissions_.outputs);
}

void TRealForm::clearSelections()
{
    for (Selector* selector : areaSelectors_)
        selector->setChoice(Selector::kNone);
    for (Selector* selector : bypassSelectors_)
        selector->setChoice(Selector::kNone);
    for (Selector* selector : outputSelectors_)
        selector->setChoice(Selector::kNone);
}

ActionChoices TRealForm::choices() const
{
    ActionChoices choices;
    for (size_t n = 0; n < choices.areas.size(); ++n)
        choices.areas[n] = areaAction(*areaSelectors_[n]);
    for (size_t n = 0; n < choices.bypass.size(); ++n)
        choices.bypass[n] = switchAction(*bypassSelectors_[n]);
    for (size_t n = 0; n < choices.outputs.size(); ++n)
        choices.outputs[n] = switchAction(*outputSelectors_[n]);
    return choices;
}

void TRealForm::OverBtnClick()
{
    if (protocol_ == nullptr)
        return;
    // Building the record and requesting the action both run inside runReporting. The selections
    // stay as they are until ActionDone, so a request that fails leaves them in place.
    runReporting([this] { protocol_->requestAction(buildActionRecord(choices(), permissions_)); });
}

void TRealForm::ActionDone() { clearSelections(); }

void TRealForm::Refresh(const LiveState& state)
{
    // The label is composed from the hidden caption, not from its own text, which already holds
    // the previous reading.
    BattLab->setText(QString::fromStdString(batteryLabel(BattCap->text().toStdString(), state.batteryTwelfths)));
    // The beat advances once per reply, before the two lights are read from it, so they stand
    // still when replies stop.
    heartbeat_.beat();
    beatLights_[0]->setColour(colourOf(onOffLight(heartbeat_.firstLit())));
    beatLights_[1]->setColour(colourOf(onOffLight(heartbeat_.secondLit())));

    showLights(bypassLights_, [&](size_t n) { return colourOf(onOffLight(state.bypassed[n])); });
    showLights(zoneLights_, [&](size_t n) { return colourOf(zoneLight(state.zones[n])); });
    showLights(tamperLights_, [&](size_t n) { return colourOf(tamperLight(state.tampers[n])); });
    showLights(areaLights_, [&](size_t n) { return colourOf(areaLight(state.areas[n])); });
    showLights(outputLights_, [&](size_t n) { return colourOf(onOffLight(state.outputs[n])); });
    showLights(timeZoneLights_, [&](size_t n) { return colourOf(onOffLight(state.timeZones[n])); });

    const SystemAlarms& alarms = state.alarms;
    mainsLight_->setColour(colourOf(flagLight(alarms.mainsFail)));
    lowBatteryLight_->setColour(colourOf(flagLight(alarms.lowBattery)));
    lineLight_->setColour(colourOf(flagLight(alarms.lineFailure)));
    callLight_->setColour(colourOf(flagLight(alarms.callFailure)));
    panicLight_->setColour(colourOf(flagLight(alarms.panic)));
    // This light takes the whole alarm record, because a panel tamper can be merely on or in
    // alarm; the others depend on a single flag.
    panelLight_->setColour(colourOf(panelTamperLight(alarms)));
    keypadLight_->setColour(colourOf(flagLight(alarms.keypadTamper)));
}

} // namespace kvt::ui
