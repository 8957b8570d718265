/*
 * Edits a zone whose source setting governs the rest of the window. Each change of source is first
 * corrected for the zone's index, and then applyEnabling derives the enabled, visible and minimum
 * states from the view; the same pass runs after a record has been shown. The rules read the
 * controls rather than the record, so the controls must hold their final values before
 * applyEnabling runs. An unused zone is reset to its defaults just before it is stored.
 */
#include "editors/ZoneEditor.h"

#include "editors/FieldBinding.h"
#include "editors/SharedCaptions.h"
#include "model/ZoneRecord.h"

namespace kvt {

namespace zone_editor {

const BindingTable& bindings()
{
    using namespace ZoneRecord;
    // Three parts are joined because bind::pa yields a table of its own, with the number row
    // followed directly by the mode row, an order that paGroup relies on. The mask limits what can
    // be typed and the last two numbers limit the value: Alm accepts one digit, but only 0 to 4
    // are in range.
    static const BindingTable table = joined({
        {
            bind::description("ZoneDetail", Description, "Description of the Zone"),
            bind::radio("SrceGrp", Source, "Source",
                        {"Unused", "N/C Input", "N/O Input", "Radio PIR/Reed", "Vibration"}),
            bind::radio("AreaGrp", Area, "Areas", {"Area A", "Area B", "Area C"}),
            bind::number("ZoneEntDel", EntryDelay, "9999", "Entry Delay", 0, 9999),
            bind::number("ZoneVibSense", VibrationSetting, "9", "Vibration Sensitivity", 0, 9),
            bind::check("ChkZEol", EolResistor, "End of Line resistor"),
            bind::check("ZoneMoni", ActiveInStay, "Stay Mode"),
            bind::check("ZoneIsolate", Bypassable, "Bypass"),
            bind::check("ZoneAutoExcl", AutoBypass, "Auto Bypass"),
            bind::check("ZoneHandover", Handover, "Handover"),
            bind::check("ZoneTwoTrig", TwoTrigger, "Two trigger"),
            bind::check("Zone24Hr", Hour24, "24 Hour"),
            bind::check("Zn24HrFire", Hour24Fire, "24 Hour Fire"),
            bind::check("Zn24HrAuto", Hour24AutoReset, "24 Hour Auto Clear"),
            bind::check("ZoneDay", DayZone, "Day Zone"),
            bind::check("ZonePermDay", DayZoneArmed, "Permanent Day Zone"),
            bind::check("ZoneLockout", SirenLockout, "Siren Lockout"),
            bind::check("ZoneAccDoor", AccessDoor, "Access Door"),
            bind::check("ZoneREX", AccessRex, "Access REX"),
            bind::check("ZoneMulti", NotifyMultiple, "Send Multiple Activatiions"),
            bind::check("ZoneSwatch", ActivationMonitor, "Activity Timer"),
            bind::check("ZnIgnSeal", ArmUnsealed, "Ignore Zone Seal to Arm"),
            bind::check("ChkSoak", SoakTest, "Soak Test"),
        },
        bind::pa("OnNumb", ZoneRecord::PaMessage, 0, paGroupBoxes(1), paGroupLabel(1)),
        {
            bind::number("VMsg", VoiceMessage, "99", "Voice Message", 0, 99),
            bind::number("Alm", AlarmScene, "9", "Alarm", 0, 4),
            bind::number("Excl", BypassScene, "9", "Bypass", 0, 4),
            bind::number("Tamp", TamperScene, "9", "Tamper", 0, 4),
            bind::number("ACode", AlarmCidCode, "999", "Alarm", 0, 999),
            bind::number("TCode", TamperCidCode, "999", "Tamper", 0, 999),
            bind::hexNumber("ActS", FourTwoActivation, "KK", "Activation"),
            bind::hexNumber("ActR", FourTwoRestore, "KK", "Restore"),
            bind::hexNumber("ExclS", FourTwoBypass, "KK", "Bypass"),
            bind::hexNumber("ExclR", FourTwoUnbypass, "KK", "Un-Bypass"),
        },
    });
    return table;
}

const RecordEditorSpec& spec()
{
    // The spec keeps the address of the static table, so bindings() must go on returning a
    // reference to that one object.
    static const RecordEditorSpec spec{"ZONES",      "ZoneName", "ZonLab", RecordNumbering::Decimal,
                                       "ZoneDetail", &bindings()};
    return spec;
}

const std::vector<std::string>& inUseControls()
{
    // ZoneVibSense and ChkZEol are left out because being in use is not enough for them:
    // applySensitivityRule and applyEnabling also look at the source or the zone index.
    static const std::vector<std::string> controls{
        "ZoneEntDel",  labelOf("ZoneEntDel"), labelOf("ZoneDetail"), "AreaGrp",
        "ZoneIsolate", "ZoneAutoExcl",        "ZoneHandover",        "ZoneTwoTrig",
        "Zone24Hr",    "Zn24HrFire",          "Zn24HrAuto",          "ZoneMoni",
        "ZoneDay",     "ZonePermDay",         "ZoneLockout",         "ZoneAccDoor",
        "ZoneREX",     "ZoneMulti",           "ZoneSwatch",          "ZnIgnSeal",
        "ChkSoak",
    };
    return controls;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        // Calling data() on the page names works because those views cover whole string literals,
        // which end in a null character.
        captions.insert(captions.end(), {{"Form", "Zone Configuration"},
                                         {"ZonLab", "Zone"},
                                         {kBasicPage.data(), "Basic Information"},
                                         {kPaPage.data(), "PA Message"},
                                         {kDiallerPage.data(), "Dialler Options"},
                                         {"ActiveMsgGrp", "Active Message"},
                                         {"SceneGrp", "Scenes"},
                                         {"CidGrp", "CID Codes"},
                                         {"FourTwoGrp", "4+2 Codes"}});
        return buildFormTexts("ZONES", captions, {}, bindings());
    }();
    return form;
}

} // namespace zone_editor

using namespace zone_editor;

uint8_t allowedSource(size_t zoneIndex, uint8_t chosen)
{
    // The index counts from 0, so index 7 is zone 8 and still wired, while index 8 is zone 9.
    // Unused at index 7 and Vibration at index 8 both come back as N/C; every other choice is
    // returned unchanged.
    const bool wired = zoneIndex < kWiredZones;
    if ((wired && chosen == ZoneRecord::kSourceUnused) || (!wired && chosen == ZoneRecord::kSourceVib))
        return ZoneRecord::kSourceNC;
    return chosen;
}

ZoneEditor::ZoneEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.zones, view, login, zone_editor::spec())
{
}

bool ZoneEditor::inUse() const { return view_.value(kSource) != ZoneRecord::kSourceUnused; }

void ZoneEditor::showFields(ConstRecord record)
{
    // The base class fills the description from the record, so the blanking has to come after it.
    // Only the control is cleared here; the record keeps its text.
    RecordEditor::showFields(record);
    if (record.number(ZoneRecord::Source) == ZoneRecord::kSourceUnused)
        view_.setText("ZoneDetail", "");
}

void ZoneEditor::ZoneSourceClick()
{
    // The corrected source goes back into the view first, because applyEnabling reads it from
    // there and would otherwise enable controls for a source the zone cannot have.
    view_.setValue(kSource, allowedSource(index(), static_cast<uint8_t>(view_.value(kSource))));
    applyEnabling();
}

void ZoneEditor::applySensitivityRule()
{
    // The index is tested as well as the source, because this also runs after a record is shown,
    // when allowedSource has not been applied to the stored source.
    const bool vibration = view_.value(kSource) == ZoneRecord::kSourceVib && index() < kWiredZones;
    // Zero means no sensitivity and is below the minimum of a vibration zone, so choosing
    // Vibration raises 0 to 1, while a setting of 5 stays 5. Choosing any other source puts it
    // back to 0, and the earlier setting is lost.
    if (vibration && view_.value(kSensitivity) == 0)
        view_.setValue(kSensitivity, 1);
    if (!vibration)
        view_.setValue(kSensitivity, 0);
    // The minimum follows the value: 1 for a vibration zone, and 0 otherwise so that the 0 set
    // above is within range.
    view_.setMinimum(kSensitivity, vibration ? 1 : 0);
    view_.setEnabled(kSensitivity, vibration);
    view_.setEnabled(labelOf(kSensitivity), vibration);
}

void ZoneEditor::applyEnabling()
{
    const bool used = inUse();
    applySensitivityRule();
    for (const std::string& control : inUseControls())
        view_.setEnabled(control, used);
    const bool wired = index() < kWiredZones;
    // A zone without the resistor hides the box altogether; a wired one keeps it in sight and only
    // greys it when unused.
    view_.setVisible(kEolResistor, wired);
    view_.setEnabled(kEolResistor, wired && used);
    view_.setEnabled(kPaPage, used);
    view_.setEnabled(kDiallerPage, used);
    // The other two pages have just been disabled, so the notebook must not stay on one of them.
    if (!used)
        view_.setCurrentPage(kNotebook, kBasicPage);
}

void ZoneEditor::beforeStore()
{
    // An unused zone is stored as its defaults: the controls first show them, then are stored.
    if (inUse())
        return;
    // The record is reset before it is shown. Without ShowRecord the controls would still hold the
    // old settings, and storing them would overwrite the defaults.
    store_.RestoreRecordDefault(index());
    ShowRecord();
}

} // namespace kvt
