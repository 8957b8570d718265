/*
 * Edits times that belong to several stores in one window. A single list of rows ties each control
 * to a store name, a record index and a field; filling and storing both walk that list, so the two
 * cannot cover different fields. The stores are looked up by name in the panel on every pass. The
 * same bindings, without store and record, are also used to build the window's texts.
 */
#include "editors/TimesEditor.h"

#include "editors/FieldBinding.h"
#include "editors/RecordLabel.h"
#include "editors/SharedCaptions.h"
#include "model/AreaRecord.h"
#include "model/DialRecord.h"
#include "model/MiscRecord.h"
#include "model/OutputRecord.h"
#include "model/ZoneRecord.h"

#include <utility>

namespace kvt {

namespace times_editor {
namespace {

// Control numbers start at 1 and record indexes at 0, so EntDel1 edits record 0. Only these rows
// allow values up to 9999.
void addZones(std::vector<TimesBinding>& rows)
{
    for (size_t z = 0; z < ZoneRecord::kCount; ++z)
        rows.push_back({ZoneRecord::kLayout.storeName, z,
                        bind::number("EntDel" + std::to_string(z + 1), ZoneRecord::EntryDelay, "9999", "", 0, 9999)});
}

void addAreas(std::vector<TimesBinding>& rows)
{
    using namespace AreaRecord;
    // Each prefix is completed with the area's letter: ExtDel for record 1 becomes ExtDelB. The
    // result must match the window's control name exactly, since the name is the only link between
    // them.
    const std::pair<const char*, const FieldDef*> kColumns[] = {
        {"ExtDel", &ExitDelay},        {"TwoTrig", &TwoTriggerTime},  {"OTL", &OtlTime},
        {"KBeep", &DayZoneKeypadTime}, {"OBeep", &DayZoneOutputTime}, {"StyDel", &StayEntryDelay},
    };
    for (const auto& [prefix, field] : kColumns)
        for (size_t a = 0; a < kCount; ++a)
            rows.push_back({kLayout.storeName, a, bind::number(prefix + areaLetter(a), *field, "999", "", 0, 999)});
}

void addOutputs(std::vector<TimesBinding>& rows)
{
    using namespace OutputRecord;
    const std::pair<const char*, const FieldDef*> kRows[] = {
        {"OnDel", &OnDelay}, {"Pulse", &PulseTime}, {"Reset", &ResetTime}};
    // Prefix and one-based number form the control name: Pulse for record 2 becomes Pulse3.
    for (const auto& [prefix, field] : kRows)
        for (size_t o = 0; o < kCount; ++o)
            rows.push_back(
                {kLayout.storeName, o, bind::number(prefix + std::to_string(o + 1), *field, "999", "", 0, 999)});
}

void addSingles(std::vector<TimesBinding>& rows)
{
    // The rows from here on address a single record, so the index is fixed at 0 instead of looped
    // over.
    rows.push_back({DialRecord::kLayout.storeName, 0,
                    bind::number("MainsDel", DialRecord::MainsFailDelay, "999", "Mains Fail Reporting Delay", 0, 999)});
    rows.push_back({DialRecord::kLayout.storeName, 0,
                    bind::number("Holdoff", DialRecord::DialHoldoff, "999", "Dialler Holdoff", 0, 999)});
    // This row and the next end at 255, although three digits could express up to 999.
    rows.push_back(
        {MiscRecord::kLayout.storeName, 0,
         bind::number("SupVal", MiscRecord::RadioSupervisoryPeriod, "999", "Radio Supervisory Timeout", 0, 255)});
    rows.push_back({MiscRecord::kLayout.storeName, 0,
                    bind::number("SwVal", MiscRecord::ZoneActivationTimeout, "999", "Zone Activity Timeout", 0, 255)});
}

// Copies the bare bindings out of the rows, because the text builder takes a binding table and has
// no use for stores or record indexes.
BindingTable plainBindings()
{
    BindingTable table;
    for (const TimesBinding& row : bindings())
        table.push_back(row.binding);
    return table;
}

} // namespace

const std::vector<TimesBinding>& bindings()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and later passes do not build the names again.
    static const std::vector<TimesBinding> rows = [] {
        std::vector<TimesBinding> r;
        addZones(r);
        addAreas(r);
        addOutputs(r);
        addSingles(r);
        return r;
    }();
    return rows;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions{{"Form", "Times"},
                           {"DoneBtn", "OK"},
                           {"DefaultBtn", "Default"},
                           {"CancelBtn", "Cancel"},
                           {"ZonesGrp", "Zones"},
                           {"AreasGrp", "Areas"},
                           {"OutputsGrp", "Outputs"},
                           {"EntDelLab", "Entry Delays"},
                           {"LabSec1", "Seconds"},
                           {"ExtDelLab", "Exit Delays"},
                           {"TwoTrigLab", "Two Trigger Times"},
                           {"OTLLab", "Open-Too-Long Times"},
                           {"KBeepLab", "Day-Zone (Chime) Beep Times"},
                           {"OBeepLab", "Day-Zone (Chime) Output Times"},
                           {"StyDelLab", "Stay Entry Delays"},
                           {"OnDelLab", "On Delay"},
                           {"PulseLab", "Pulse Time"},
                           {"PulseUnitLab", "0.1 Sec"},
                           {"ResetLab", "Reset Time"}};
        return buildFormTexts("TIMES", captions, {}, plainBindings());
    }();
    return form;
}

} // namespace times_editor

void TimesEditor::FormShow()
{
    view_.setWindowCaption(view_.caption("Form"));
    // texts() gives a caption to LabSec1 alone, so these labels take theirs from it. LabSec1 must
    // already have its final text when the window is shown.
    for (const char* label : {"LabSec2", "LabSec3", "LabSec4"})
        copyCaption(view_, "LabSec1", label);
}

void TimesEditor::fill()
{
    // The lookup result is dereferenced at once, so each row's store name must be one the panel
    // knows. The const view of the store yields a record that can only be read.
    for (const auto& row : times_editor::bindings())
        showField(view_, row.binding, std::as_const(*panel_.findStore(row.storeName)).record(row.record));
}

void TimesEditor::store()
{
    // Uses the same rows as fill(), this time with a writable record, so each control goes back to
    // the field it was filled from.
    for (const auto& row : times_editor::bindings())
        storeField(view_, row.binding, panel_.findStore(row.storeName)->record(row.record));
}

// Acts on the panel only; the controls are not refilled here, so fill() has to follow for the
// window to show the restored times.
void TimesEditor::restoreDefaults() { panel_.restoreTimeDefaults(); }

} // namespace kvt
