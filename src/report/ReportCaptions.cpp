/*
 * Builds the built-in caption lists and answers lookups by list and position. Each list has its
 * own function, which places texts at fixed positions through a small builder and returns the
 * finished vector. A table pairs these functions with the list names, and the constructor runs
 * through it to fill the lists. The section printers ask for captions by number, so a text
 * inserted in the middle of a list would shift the labels after it.
 */
#include "report/ReportCaptions.h"

#include "model/AreaRecord.h"
#include "model/DialRecord.h"
#include "model/KeypadRecord.h"
#include "model/MiscRecord.h"
#include "model/OutputRecord.h"
#include "model/PendantRecord.h"
#include "model/TimeZoneRecord.h"
#include "model/UserRecord.h"
#include "model/ZoneRecord.h"

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>

namespace kvt {
namespace {

// Builds one list by position; runs of captions that the record layouts already name are taken
// from their field tables, so the two cannot drift apart.
class ListBuilder {
public:
    // Grows the list just far enough to hold the item; skipped positions become empty strings, so
    // at(0) followed by at(2) leaves item 1 empty. Writing a position again silently replaces the
    // earlier text, so runs must not overlap.
    ListBuilder& at(size_t item, std::string_view text)
    {
        if (items_.size() <= item)
            items_.resize(item + 1);
        items_[item] = text;
        return *this;
    }
    ListBuilder& texts(size_t first, std::initializer_list<std::string_view> texts)
    {
        for (std::string_view t : texts)
            at(first++, t);
        return *this;
    }
    // For caption arrays kept with the records. The run is as long as the array, so it has to end
    // before the next position the caller fills.
    ListBuilder& texts(size_t first, std::span<const std::string_view> texts)
    {
        for (std::string_view t : texts)
            at(first++, t);
        return *this;
    }
    // The captions of the fields from `from` to `to` in their table's order.
    ListBuilder& fields(size_t first, std::span<const FieldDef* const> table, const FieldDef& from, const FieldDef& to)
    {
        // Fields are matched by address, so `from` and `to` must be the very objects the table
        // points to. Both are included. If `to` is met before `from`, nothing is added; if `to`
        // never follows, the run goes on to the end of the table.
        bool inside = false;
        for (const FieldDef* f : table) {
            inside = inside || f == &from;
            if (inside)
                at(first++, f->caption);
            if (f == &to)
                break;
        }
        return *this;
    }
    std::vector<std::string> take() { return std::move(items_); }

private:
    std::vector<std::string> items_;
};

// Items 1, 38 and 54 stay empty. The PA message captions start at 40 and have eight positions
// before "Zone Scan Count" at 48.
std::vector<std::string> miscList()
{
    return ListBuilder()
        .at(0, "Miscellaneous Information")
        .texts(2, {"Phone Number", "Data File Saved As", "Security Code", "Not Assigned", "Is Being Used"})
        // Each option, then its report values for 0 and 1; a value already listed is not repeated.
        .texts(7, {"Mains Detection",
                   "Normal Operation",
                   "Mains Test Ignored",
                   "Output 1",
                   "Normal",
                   "Siren",
                   "Output 2",
                   "Leds on Keypad",
                   "Always On",
                   "Off when idle",
                   "Disregard Zone Tampers",
                   "Never",
                   "During Exit Delay",
                   "Installer Direct Access",
                   "Locked Out",
                   "Allowed",
                   "Installer Lockout",
                   "Not Used",
                   "Area C Operation",
                   "Unique",
                   "Shared",
                   "Tamper Input Termination",
                   "N/C Switch",
                   "Uses 2k2 Resistor in Series",
                   "Keyswitch Tamper",
                   "Keyswitch 1 Operation",
                   "Level Operated",
                   "Edge Triggered (Toggles)",
                   "Keyswitch 2 Operation",
                   "Remote Outputs",
                   "Enabled"})
        .at(39, "PA Messages")
        .texts(40, MiscRecord::kPaMessageCaptions)
        .texts(48, {"Zone Scan Count", "Duress Digit", "Radio Supervisory Period", "Zone Activation Timeout", "Notes",
                    "** No notes on file for this installation **"})
        .texts(55, {"Single High Volume", "Single Low Volume", "Repeat High Volume", "Repeat Low Volume",
                    "Repeat High Volume with Siren"})
        .take();
}

// The captions from the field table have items 1 to 13 to fit in, before "User" at 14.
std::vector<std::string> userList()
{
    using namespace UserRecord;
    return ListBuilder()
        .at(0, "User Information")
        .fields(1, kFields, CanArm, CanEnterInstaller)
        .texts(14, {"User", "Code", "Assigned to Area(s)", "Dependent on Time Zones", "4+2 Codes", "Arming",
                    "Disarming", "Installer"})
        .take();
}

// Item 2 stays empty. The fields from ActiveInStay to AccessRex have room from 28 to 40.
std::vector<std::string> zoneList()
{
    using namespace ZoneRecord;
    return ListBuilder()
        .at(0, "Zone Information")
        .at(1, "Zone")
        .texts(3, {"Source",
                   "Unused",
                   "N/C",
                   "N/O",
                   "Radio",
                   "Vib",
                   "Vibration Setting",
                   "Entry Delay",
                   "Assigned to Area(s)",
                   "Dialler Details",
                   "Notify Multiple Activations",
                   "Alarm Activated Scene",
                   "Bypassed Scene",
                   "Tamper Scene",
                   "Alarm Activated Code",
                   "Tamper Code",
                   "Voice Message",
                   "4+2 Codes",
                   "Zone Activation",
                   "Zone Restore",
                   "Zone Bypass",
                   "Zone Un-Bypass",
                   "Zone Active PA Message",
                   "Mode",
                   "Use 2k2 End of Line Resistor"})
        .fields(28, kFields, ActiveInStay, AccessRex)
        .texts(41, {"Use Activation Monitor", "Arm even if Not Sealed", "Soak Test"})
        .take();
}

// Four runs come from the record tables and must fit between the fixed texts: 4 to 9, 11 to 24, 28
// to 57 and 60 to 65.
std::vector<std::string> areaList()
{
    using namespace AreaRecord;
    return ListBuilder()
        .at(0, "Area Information")
        .at(2, "Area")
        .fields(4, kFields, ExitDelay, StayEntryDelay)
        .at(10, "Outputs Affected by the Area")
        .texts(11, kOutputControlCaptions)
        .texts(25, {"Arm Key Active During Exit Delay", "Mon / Stay Key Active in Stay Mode", "Time Zones"})
        .fields(28, kFields, ArmOnlySealed, NotifyRestoresAtDisarm)
        .texts(58, {"PA Messages", "Mode"})
        .texts(60, kPaMessageCaptions)
        .texts(66, {"Scenario for Area Calls", "DTMF Access Code", "Account Code", "Remote Control Messages"})
        .take();
}

// The field run has to fill items 14 to 37 in the order of the output printer's option table,
// because that printer pairs the two by position. The area flag captions at 38 are the same array
// the area list uses, so both sections word them alike.
std::vector<std::string> outputList()
{
    using namespace OutputRecord;
    return ListBuilder()
        .at(0, "Output Information")
        .texts(2, {"Output", "On Delay", "Pulse / Flash Time", "Reset Time", "Dependent on Time Zones",
                   "Automatic Time Zones", "Remote Control Msgs", "Area Information", "PA Messages", "ON Message",
                   "OFF Message", "Mode"})
        .fields(14, kFields, Inverted, SmokeReset)
        .texts(38, AreaRecord::kOutputControlCaptions)
        .take();
}

// The field run has room from 5 to 30. Items 31 and 32 have the same wording as 25 and 26 of the
// area list.
std::vector<std::string> keypadList()
{
    using namespace KeypadRecord;
    return ListBuilder()
        .at(0, "Keypad Information")
        .texts(2, {"Keypad", "Assigned to Area(s)", "Area Information"})
        .fields(5, kFields, ArmDisarm, LedsOffArmed)
        .texts(31, {"Arm Key Active During Exit Delay", "Mon / Stay Key Active in Stay Mode"})
        .take();
}

// The field run ends the list, so its length moves no other caption.
std::vector<std::string> timeZoneList()
{
    using namespace TimeZoneRecord;
    return ListBuilder()
        .texts(0, {"Time Zones", "Time Zone ", "Start Time", "End Time"})
        .fields(4, kFields, Sunday, Inverted)
        .take();
}

// Items 5 to 17 are the device types in the order of the radio printer's code table, 13 of each; a
// type added to one needs its partner at the same place in the other.
std::vector<std::string> radioList()
{
    return ListBuilder()
        .texts(0, {"Radio Devices", "Radio Device", "Radio Code", "Flags", "Radio Type", "None",
                   "Crow PIR with Battery Monitor", "Crow Reed Switch", "Crow Merlin", "Crow with Supervision",
                   "New Crow PIR/Reed/Smoke", "New Crow Unsupervised", "Ness with Battery Monitor", "Ness Reed",
                   "Cougar PIR", "Visonic 12 Bit", "PowerMax", "PowerMax Supervised"})
        .take();
}

// The field run fills 9 to 19, eleven captions that the pendant printer matches by position with
// its own table. Its switch picks the type names at 21 to 24.
std::vector<std::string> pendantList()
{
    using namespace PendantRecord;
    return ListBuilder()
        .texts(0, {"Pendants", "Pendant", "Pendant Code", "Flags", "Assigned to Area(s)", "Controlled Outputs",
                   "4+2 Codes", "Arming", "Disarming"})
        .fields(9, kFields, CanArm, DelayedPanic)
        .texts(20, {"Pendant Type", "None", "Crow", "Ness", "Visonic"})
        .take();
}

// Group headings stand at 1, 4 and 12. In the output group "Reset Time" (15) comes before "Pulse /
// Flash Time" (16), the reverse of the output list, so offsets cannot be carried over from one
// list to the other.
std::vector<std::string> timesList()
{
    return ListBuilder()
        .texts(0, {"Times",
                   "Zone Times",
                   "Zone",
                   "Entry Delay",
                   "Area Times",
                   "Area",
                   "Exit Delay",
                   "Two Trigger Time",
                   "Open-To-Long Time",
                   "Day Zone Time for Keypads",
                   "Day Zone Time for Outputs",
                   "Stay Entry Time",
                   "Output Times",
                   "Output",
                   "On Delay",
                   "Reset Time",
                   "Pulse / Flash Time",
                   "Mains Fail Delay",
                   "Dial Holdoff",
                   "Radio Supervisory Period",
                   "Zone Activation Timeout"})
        .take();
}

std::vector<std::string> numberList()
{
    return ListBuilder()
        .texts(0, {"Phone Numbers", "Entry", "Phone Number", "Mode", "Monitor the Call Progress",
                   "Dial without a Dial Tone", "Use Groups with Contact ID", "Send Restores",
                   "Send Test Message (Allow Test)", "Use Dial Prefix", "None", "Contact ID", "Domestic", "Pager",
                   "Voice", "4+2 10pps", "4+2 20pps", "4+2 DTMF", "Ignore Domestic Kissoff"})
        .take();
}

std::vector<std::string> sceneList()
{
    return ListBuilder().texts(0, {"Scenarios", "Scene", "Instructions", "Retries"}).take();
}

// Three runs are cut from one field table. Each call searches it from the start, so the runs need
// not follow the table's order, but they have to fit 21 to 22, 23 to 34 and 35 to 45. "Dialler
// Test" occurs twice, at 46 and 73, so a caption's text does not identify its item.
std::vector<std::string> diallerList()
{
    using namespace DialRecord;
    return ListBuilder()
        .texts(0, {"Dialler Information",
                   "Mode",
                   "Outgoing Calls Disabled",
                   "Outgoing Calls Enabled",
                   "Use Decadic Dialling",
                   "Use Reverse Decadic Dialling",
                   "Modem Protocol",
                   "Bell 103",
                   "CCITT V21",
                   "Auto Detect",
                   "Keypads Listen to the Line",
                   "Output 1 Listen to the Line",
                   "Never",
                   "When Dialling and Disarmed",
                   "When Dialling and Armed",
                   "When Dialling and Stay",
                   "Throughout the Call and Disarmed",
                   "Throughout the Call and Armed",
                   "Throughout the Call and Stay",
                   "During an Incoming Call",
                   "Always"})
        .fields(21, kFields, FaxDefeat, IgnoreLineFail)
        .fields(23, kFields, SendDuress, Send24HourVoice)
        .fields(35, kFields, AutoAnswerRings, BatteryVoice)
        .texts(46, {"Dialler Test",
                    "Days",
                    "Time",
                    "Mains Fail Dial Delay",
                    "Dial Holdoff Delay",
                    "Scenarios",
                    "Miscellaneous 4+2 Codes",
                    "Duress Entry",
                    "Keypad Panic",
                    "Keypad Panic Cleared",
                    "Keypad Fire",
                    "Keypad Fire Cleared",
                    "Keypad Medical",
                    "Keypad Medical Cleared",
                    "Keypad Tamper",
                    "Tamper Activated",
                    "Tamper Cleared",
                    "Pendant Panic",
                    "Zone Activation Timeout",
                    "Phone Line Restore",
                    "Mains Fail",
                    "Mains OK",
                    "Low Battery",
                    "Battery OK",
                    "Radio Device Battery Low",
                    "Radio Device Supervise Fail",
                    "Pendant Battery Low",
                    "Dialler Test",
                    "ARM Button Used to Arm",
                    "ARM Button Used to Disarm",
                    "MON/STAY Button Used",
                    "Dial Prefix"})
        .take();
}

// The order is that of kPanelName, kPage and kPrinted in the header.
std::vector<std::string> pageList() { return ListBuilder().texts(0, {"16 Zone Panel", "Page", "Printed"}).take(); }

using ListMaker = std::vector<std::string> (*)();

// Each list needs its row: with too few, the array would still compile but hold a null `make`,
// which the constructor calls.
struct ListEntry {
    std::string_view name;
    ListMaker make;
};

// In section order, then the page texts.
const std::array<ListEntry, ReportCaptions::kListCount> kLists{{
    {kReportSections[0].captionList, miscList},
    {kReportSections[1].captionList, userList},
    {kReportSections[2].captionList, zoneList},
    {kReportSections[3].captionList, areaList},
    {kReportSections[4].captionList, outputList},
    {kReportSections[5].captionList, keypadList},
    {kReportSections[6].captionList, timeZoneList},
    {kReportSections[7].captionList, radioList},
    {kReportSections[8].captionList, pendantList},
    {kReportSections[9].captionList, timesList},
    {kReportSections[10].captionList, numberList},
    {kReportSections[11].captionList, sceneList},
    {kReportSections[12].captionList, diallerList},
    {"PList", pageList},
}};

} // namespace

ReportCaptions::ReportCaptions()
{
    // The index into kLists is the list number that listOf returns, the section number minus one,
    // so the row order decides which captions a section gets.
    for (size_t i = 0; i < kListCount; ++i)
        lists_[i] = kLists[i].make();
}

std::string_view ReportCaptions::listName(size_t list) { return kLists.at(list).name; }

// Builds the texts afresh, so an earlier replaceList does not affect the result.
std::vector<std::string> ReportCaptions::defaultList(size_t list) { return kLists.at(list).make(); }

// A list number of kListCount or more throws std::out_of_range, whereas an item past the end
// yields an empty text, which the page writer does not draw. A replacement list that is too short
// therefore only loses labels.
const std::string& ReportCaptions::caption(size_t list, size_t item) const
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::string kNone;
    const std::vector<std::string>& items = lists_.at(list);
    return item < items.size() ? items[item] : kNone;
}

} // namespace kvt
