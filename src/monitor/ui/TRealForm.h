#pragma once
// The real-time monitor ("Real Time Monitoring", section "REALTIME"): the panel's live state as
// lights (zones with their bypass, tampers, areas, outputs, time zones, system alarms), a
// heartbeat and the battery voltage, refreshed by every live-state reply while it is open; and,
// by the operator's rights, selectors to disarm / arm / stay-arm areas, bypass zones and switch
// outputs, sent together by "Override".

#include "logins/OperatorRights.h"
#include "monitor/ActionRecord.h"
#include "monitor/Heartbeat.h"
#include "monitor/IndicatorLights.h"
#include "monitor/RealTimePermissions.h"
#include "protocol/MonitorViews.h"
#include "ui/FormDialog.h"

#include <array>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kvt {
class PanelProtocol;
}

namespace kvt::ui {

class Light;
class Selector;

class TRealForm : public FormDialog, public RealTimeMonitorView {
public:
    static constexpr const char* kTextSection = "REALTIME";
    static constexpr const char* kStateSection = "RealTime";
    // The area selector's section captions.
    static constexpr const char* kAreaChoicesList = "DynGrp.Items";

    // Registers with the protocol as its open real-time monitor (when there is a link) and leaves
    // it again when closed. Without a link the window shows what Refresh gives it.
    TRealForm(TDMod& dataModule, PanelProtocol* protocol, const OperatorRights& rights, QWidget* parent = nullptr);
    ~TRealForm() override;

    // ---- RealTimeMonitorView ----
    void Refresh(const LiveState& state) override;
    void ActionDone() override;

    // What the selectors hold now.
    ActionChoices choices() const;
    void done(int result) override;

private:
    // building (TRealFormWidgets.cpp)
    void build();
    QGroupBox* buildZones();
    QGroupBox* buildTampers();
    QGroupBox* buildAreas();
    QGroupBox* buildOutputs();
    QGroupBox* buildTimeZones();
    QGroupBox* buildSystem();
    QWidget* buildFooter();
    QLabel* hiddenLabel(const char* name, const char* text);
    QLabel* label(const char* name, const QString& text);
    template <typename LightEnum>
    void addLegend(QGridLayout* grid, int row, std::initializer_list<std::pair<LightEnum, const char*>> entries);

    void textsRestored() override;
    void applyPermissions();
    void clearSelections();
    void OverBtnClick();
    void leaveProtocol();

    PanelProtocol* protocol_;
    RealTimePermissions permissions_;
    Heartbeat heartbeat_;

    QLabel* RTCaption = nullptr;
    QLabel* OnLab = nullptr;
    QLabel* OffLab = nullptr;
    QLabel* BattCap = nullptr;
    QLabel* BattLab = nullptr;
    std::array<Light*, 16> zoneLights_{};
    std::array<Light*, 16> bypassLights_{};
    std::array<Light*, 16> tamperLights_{};
    std::array<Light*, 3> areaLights_{};
    std::array<Light*, 8> outputLights_{};
    std::array<Light*, 8> timeZoneLights_{};
    Light* mainsLight_ = nullptr;
    Light* lowBatteryLight_ = nullptr;
    Light* lineLight_ = nullptr;
    Light* callLight_ = nullptr;
    Light* panicLight_ = nullptr;
    Light* panelLight_ = nullptr;
    Light* keypadLight_ = nullptr;
    std::array<Light*, 2> beatLights_{};
    std::array<Selector*, 3> areaSelectors_{};
    std::array<Selector*, 16> bypassSelectors_{};
    std::array<Selector*, 8> outputSelectors_{};
    // The legends' On and Off labels, which take the hidden labels' texts.
    std::vector<QLabel*> onLegends_;
    std::vector<QLabel*> offLegends_;
    QPushButton* OverBtn = nullptr;
};

} // namespace kvt::ui
