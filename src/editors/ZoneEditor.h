#pragma once
// `TZoneForm`: the 16 zones. The source decides what the zone shows: zones 1 to 8 cannot be
// Unused, zones 9 to 16 cannot be Vibration, only a vibration zone has a sensitivity, and a
// zone stored as Unused goes back to its defaults.

#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

namespace kvt {

namespace zone_editor {
inline constexpr std::string_view kSource = "SrceGrp";
inline constexpr std::string_view kSensitivity = "ZoneVibSense";
inline constexpr std::string_view kEolResistor = "ChkZEol";
inline constexpr std::string_view kNotebook = "ZoneTab";
inline constexpr std::string_view kBasicPage = "BasicPage";
inline constexpr std::string_view kPaPage = "PaPage";
inline constexpr std::string_view kDiallerPage = "DialPage";
// Zones 1 to 8 have an end-of-line resistor and a vibration sensitivity.
inline constexpr size_t kWiredZones = 8;

const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
// The controls enabled exactly when the zone is in use.
const std::vector<std::string>& inUseControls();
} // namespace zone_editor

// The source a zone may have when `chosen` is clicked: Unused (zones 1 to 8) and Vibration
// (zones 9 to 16) become N/C Input.
uint8_t allowedSource(size_t zoneIndex, uint8_t chosen);

class ZoneEditor : public RecordEditor {
public:
    ZoneEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);

    // The source selection changed.
    void ZoneSourceClick();

protected:
    void showFields(ConstRecord record) override;
    void afterShow() override { applyEnabling(); }
    void beforeStore() override;

private:
    bool inUse() const;
    void applyEnabling();
    void applySensitivityRule();
};

} // namespace kvt
