/*
 * Edits the single dialler record through one binding table, which also supplies captions for the
 * form's texts. fill() and store() pass the same table in opposite directions between the view and
 * record 0, so a control added to the table is both shown and stored. The array and mask helpers
 * take each element or bit number from a row's position in its list, which makes the order of
 * those lists part of the data layout. Both the table and the texts are built once, on first use,
 * and shared by all editors of this kind.
 */
#include "editors/DialEditor.h"

#include "editors/DialStringCheck.h"
#include "editors/FieldBinding.h"
#include "model/DialRecord.h"

#include <utility>

namespace kvt {

namespace dial_editor {
namespace {

// The position of a control in the array is its bit in the mask and also selects its caption.
// "KAnsw" is at position 6, so it shows bit 6 as "When Answering Call". Both callers must keep the
// order of kCaptions, or a box would change a different condition from the one it names.
BindingTable listenBoxes(const std::array<const char*, 8>& controls, const FieldDef& field)
{
    static const char* kCaptions[] = {
        "Dialling Unarmed",  "Dialling Armed",      "Dialling in Stay",    "During Call Unarmed",
        "During Call Armed", "During Call in Stay", "When Answering Call", "Always"};
    BindingTable boxes;
    for (size_t bit = 0; bit < controls.size(); ++bit)
        boxes.push_back(bind::maskBit(controls[bit], field, bit, kCaptions[bit]));
    return boxes;
}

BindingTable sceneFields()
{
    // The order is that of the EventScenes elements: "DuressScene" is element 0 and "SwatchScene"
    // element 14. Inserting or moving a row shifts the ones after it onto other events' values, so
    // add new rows only where the array has its matching element.
    static const std::pair<const char*, const char*> kScenes[] = {
        {"DuressScene", "Duress"},
        {"KPanScene", "Keypad Panic"},
        {"FireScene", "Keypad Fire"},
        {"MediScene", "Keypad Medical"},
        {"BLowScene", "Battery Low"},
        {"MainsScene", "Mains / Fuse Fail"},
        {"LineScene", "Line Restored"},
        {"RadbattScene", "Radio Battery Low"},
        {"PenBattScene", "Pendant Battery Low"},
        {"KTampScene", "Keypad Tamper"},
        {"STampScene", "System Tamper"},
        {"PenPanScene", "Pendant Panic"},
        {"TestScene", "Test"},
        {"SuperScene", "Radio Supervise Fail"},
        {"SwatchScene", "Zone Activity Fail"},
    };
    BindingTable table;
    // The one-digit picture would admit 5 to 9, so the range narrows the entry to 0 to 4.
    for (size_t i = 0; i < std::size(kScenes); ++i)
        table.push_back(bind::element(kScenes[i].first, DialRecord::EventScenes, i, "9", kScenes[i].second, 0, 4));
    return table;
}

BindingTable fourTwoFields()
{
    // Positions are FourTwoCodes elements here too. The restore codes for panic, fire and medical
    // do not follow their alarms but sit together at the end, as elements 14 to 16, while "PanicS"
    // is element 11.
    static const std::pair<const char*, const char*> kCodes[] = {
        {"TampS", "Tamper"},
        {"TampR", "Tamper Restore"},
        {"ArmButt", "Arm Button"},
        {"DisButt", "Disarm Button"},
        {"MonButt", "Stay Button"},
        {"TestS", "Test"},
        {"BattS", "Battery Low"},
        {"BattR", "Battery OK"},
        {"MainsS", "Mains Fail"},
        {"MainsR", "Mains OK"},
        {"DurS", "Duress"},
        {"PanicS", "Panic"},
        {"FireS", "Fire"},
        {"MediS", "Medical"},
        {"PanicR", "Panic Restore"},
        {"FireR", "Fire Restore"},
        {"MediR", "Medical Restore"},
    };
    BindingTable table;
    for (size_t i = 0; i < std::size(kCodes); ++i)
        table.push_back(bind::hexElement(kCodes[i].first, DialRecord::FourTwoCodes, i, "KK", kCodes[i].second));
    return table;
}

BindingTable testDays()
{
    // Sunday is element 0 and Saturday element 6. Each string serves as both control name and
    // caption, so changing the wording here also changes the name the window must use.
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    BindingTable table;
    for (size_t d = 0; d < std::size(kDays); ++d)
        table.push_back(bind::elementCheck(kDays[d], DialRecord::TestDays, d, kDays[d]));
    return table;
}

BindingTable optionFields()
{
    using namespace DialRecord;
    // In the two radio groups the item's position is the value stored, so "Decadic (Pulse)" stores
    // 2 in Mode. Items may be reworded, but reordering them would change the meaning of records
    // already saved. For numbers, the range can be tighter than the picture: "AutoAns" has room
    // for three digits but a maximum of 255.
    return {
        bind::radio("ModeGrp", Mode, "Dialler Mode",
                    {"Disabled", "DTMF (Tone) Dial", "Decadic (Pulse)", "Reverse Decadic", "Long DTMF"}),
        bind::radio("ProtGrp", ModemProtocol, "Modem Protocol", {"Bell 103", "CCITT V21", "Auto Detect"}),
        bind::check("ChkFax", FaxDefeat, "Fax Defeat"),
        bind::check("ChkIgn", IgnoreLineFail, "Ignore Line Fail"),
        bind::check("ChkDur", SendDuress, "Send Duress"),
        bind::check("ChkMains", SendMainsFail, "Send Mains / Fuse Fail"),
        bind::check("ChkBatt", SendBatteryLow, "Send Battery Low"),
        bind::check("ChkRadBat", SendRadioBattery, "Send Radio Battery"),
        bind::check("ChkSTamp", SendSystemTamper, "Send System Tamper"),
        bind::check("ChkLin", SendLineFail, "Send Line Restored"),
        bind::check("ChkSup", SendSuperviseFail, "Send Supervise Fail"),
        bind::check("ChkSwt", SendActivityFail, "Send Zone Activity Fail"),
        bind::check("ChkPan", SendKeypadPanic, "Send Panic"),
        bind::check("ChkFir", SendKeypadFire, "Send Fire"),
        bind::check("ChkMed", SendKeypadMedical, "Send Medical"),
        bind::check("Chk24Hr", Send24HourVoice, "Send 24 Hour to Voice or Domestic"),
        bind::time("TimStart", TestTime, "Time"),
        bind::text("Number", DialPrefix, entry::upper(16), "The Number [0-9WT,]"),
        bind::number("HoldOff", DialHoldoff, "999", "Dial Holdoff", 0, 999),
        bind::number("MainsDel", MainsFailDelay, "999", "Mains Fail Delay", 0, 999),
        bind::number("OutDTMF", OutputDtmf, "9999", "Output DTMF Code", 0, 9999),
        bind::number("AutoAns", AutoAnswerRings, "999", "Auto-Answer Rings", 0, 255),
        bind::number("PanicMsg", PanicVoice, "99", "Panic", 0, 99),
        bind::number("FireMsg", FireVoice, "99", "Fire", 0, 99),
        bind::number("MediMsg", MedicalVoice, "99", "Medical", 0, 99),
        bind::number("MainsMsg", MainsVoice, "99", "Mains Fail", 0, 99),
        bind::number("BattMsg", BatteryVoice, "99", "Battery Low", 0, 99),
        bind::number("PanicCID", PanicCid, "999", "Panic", 0, 999),
        bind::number("FireCID", FireCid, "999", "Fire", 0, 999),
        bind::number("MediCID", MedicalCid, "999", "Medical", 0, 999),
        bind::number("PADTMF", MicDtmf, "9999", "Microphone DTMF", 0, 9999),
    };
}

} // namespace

const BindingTable& bindings()
{
    // The two listen groups share one helper and differ only in control names and mask field.
    // Control names must stay unique across all the parts, since the view finds a control by name
    // alone.
    static const BindingTable table = joined({
        optionFields(),
        testDays(),
        sceneFields(),
        listenBoxes({"KDULsn", "KDALsn", "KDSLsn", "KCULsn", "KCALsn", "KCSLsn", "KAnsw", "KAlways"},
                    DialRecord::KeypadListen),
        listenBoxes({"ODULsn", "ODALsn", "ODSLsn", "OCULsn", "OCALsn", "OCSLsn", "OAnsw", "OAlways"},
                    DialRecord::Output1Listen),
        fourTwoFields(),
    });
    return table;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        // These are the captions that no binding row carries: the form, buttons, pages, group
        // boxes and the prefix label. "NumberLab" is needed because the "Number" row has a hint
        // but no caption. Captions of the bound controls come from bindings(), so change those in
        // the table.
        TextPairs captions{{"Form", "Dialler Configuration"},
                           {"DoneBtn", "OK"},
                           {"DefaultBtn", "Default"},
                           {"CancelBtn", "Cancel"},
                           {"ModePage", "Mode"},
                           {"OptionsPage", "Options"},
                           {"MiscPage", "Misc"},
                           {"ScenesPage", "Scenes"},
                           {"AudioPage", "Audio"},
                           {"FourTwoPage", "4+2 Codes"},
                           {"TestGrp", "Test"},
                           {"NumberLab", "Prefix"},
                           {"btnHelp", "?"},
                           {"VoiceGrp", "Voice Messages"},
                           {"CidGrp", "CID Codes"},
                           {"MicGrp", "Microphone"},
                           {"KeypadListenGrp", "Keypad Listen"},
                           {"OutputListenGrp", "Output 1 Listen"}};
        return buildFormTexts("DIAL", captions, {}, bindings());
    }();
    return form;
}

} // namespace dial_editor

// Checks what is in the control now, not the stored prefix, and changes neither. An empty prefix
// gives no message.
std::optional<std::string> DialEditor::NumberUserValidation() const { return checkDialString(view_.text("Number")); }

// The const view of the dialler selects read-only access, so filling the form cannot alter the
// record.
void DialEditor::fill() { showFields(view_, dial_editor::bindings(), std::as_const(panel_.dialler).record(0)); }

void DialEditor::store() { storeFields(view_, dial_editor::bindings(), panel_.dialler.record(0)); }

// Resets the record in the panel, not the controls, which keep their old values until fill() runs.
void DialEditor::restoreDefaults() { panel_.dialler.RestoreRecordDefault(0); }

} // namespace kvt
