/*
 * Prints the dialler section of the report from the single dialler record. Most lines are a
 * caption with one value beside it, and tables pair the captions with record fields. Event values
 * sit in two arrays with event lists of their own, so the row tables look up each event's index by
 * name at compile time. printDialler() fixes the order on paper, which differs from the order of
 * the caption numbers.
 */
#include "model/DialRecord.h"
#include "report/ReportRows.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"

#include <span>

namespace kvt::report {
namespace {

using namespace DialRecord;

constexpr double kValueX = 3.5;
constexpr size_t kFirstModeItem = 2;
// Does two jobs: modes 0 to 3 take captions 2 to 5, and the value 4 is itself the mode printed as
// kLongDtmf.
constexpr size_t kModesWithCaption = 4;
// Mode 4 has no caption of its own in the list.
constexpr std::string_view kLongDtmf = "Long DTMF";
constexpr size_t kFirstProtocolItem = 7;
constexpr size_t kProtocolCount = 3;
constexpr size_t kNeverItem = 12;
constexpr size_t kFirstListenItem = 13;

// Where an event sits in the record's per-event arrays; a name they lack cannot build.
consteval size_t eventIndex(std::span<const std::string_view> events, std::string_view name)
{
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i] == name)
            return i;
    throw "no such event";
}

// Pairs a caption with an index into a per-event array. The index fits only the array whose event
// list it was looked up in.
struct EventRow {
    size_t item;
    size_t event;
};

// The indexes are for EventScenes. The same event may sit elsewhere in FourTwoCodes, so the two
// kinds of row must not be mixed.
consteval EventRow sceneRow(size_t item, std::string_view name) { return {item, eventIndex(kEventSceneEvents, name)}; }
consteval EventRow codeRow(size_t item, std::string_view name) { return {item, eventIndex(kFourTwoCodeEvents, name)}; }

// The order here is the order on paper. Rows can be moved freely, since each carries its own
// caption and finds its index by name.
constexpr EventRow kSceneRows[] = {
    sceneRow(53, "Duress Entry"),
    sceneRow(54, "Keypad Panic"),
    sceneRow(56, "Keypad Fire"),
    sceneRow(58, "Keypad Medical"),
    sceneRow(60, "Keypad Tamper"),
    sceneRow(61, "Tamper Activated"),
    sceneRow(63, "Pendant Panic"),
    sceneRow(64, "Zone Activation Timeout"),
    sceneRow(65, "Phone Line Restore"),
    sceneRow(66, "Mains Fail"),
    sceneRow(68, "Low Battery"),
    sceneRow(70, "Radio Device Battery Low"),
    sceneRow(71, "Radio Device Supervise Fail"),
    sceneRow(72, "Pendant Battery Low"),
    sceneRow(73, "Dialler Test"),
};

// Shares captions with kSceneRows, such as 53 and 61, so a change to one of those texts shows in
// both lists.
constexpr EventRow kCodeRows[] = {
    codeRow(61, "Tamper Activated"),
    codeRow(62, "Tamper Cleared"),
    codeRow(74, "ARM Button Used to Arm"),
    codeRow(75, "ARM Button Used to Disarm"),
    codeRow(76, "MON/STAY Button Used"),
    codeRow(68, "Low Battery"),
    codeRow(69, "Battery OK"),
    codeRow(66, "Mains Fail"),
    codeRow(67, "Mains OK"),
    codeRow(53, "Duress Entry"),
    codeRow(54, "Keypad Panic"),
    codeRow(55, "Keypad Panic Cleared"),
    codeRow(56, "Keypad Fire"),
    codeRow(57, "Keypad Fire Cleared"),
    codeRow(58, "Keypad Medical"),
    codeRow(59, "Keypad Medical Cleared"),
    codeRow(73, "Dialler Test"),
};

// Mark rows, captions 21 to 34 in order.
constexpr const FieldDef* kMarks[] = {
    &FaxDefeat,        &IgnoreLineFail,   &SendDuress,        &SendMainsFail,     &SendBatteryLow,
    &SendRadioBattery, &SendSystemTamper, &SendLineFail,      &SendSuperviseFail, &SendActivityFail,
    &SendKeypadPanic,  &SendKeypadFire,   &SendKeypadMedical, &Send24HourVoice,
};
// Number rows, captions 35 to 45 in order.
constexpr const FieldDef* kNumbers[] = {&AutoAnswerRings, &OutputDtmf, &MicDtmf,     &PanicCid,
                                        &FireCid,         &MedicalCid, &PanicVoice,  &FireVoice,
                                        &MedicalVoice,    &MainsVoice, &BatteryVoice};

// The line ends even when the value is empty, because TextLine() moves down whether or not it
// draws anything. A setting without a readable value thus keeps its labelled line.
void valueLine(OurPrin& p, size_t item, std::string_view value, double labelX = kLabelX)
{
    p.Caption(item, labelX);
    p.TextLine(value, kValueX);
}

std::string modeText(const OurPrin& p, uint32_t mode)
{
    // Mode 3 gives caption 5, mode 4 gives the fixed text, and 5 or more gives an empty value.
    if (mode < kModesWithCaption)
        return p.caption(kFirstModeItem + mode);
    return mode == kModesWithCaption ? std::string(kLongDtmf) : std::string();
}

// "Never" for no bits, otherwise one line per set bit.
void listenLines(OurPrin& p, size_t item, uint32_t bits)
{
    // The label is put down without ending the line, so the first value lands beside it and
    // further ones go below.
    p.Caption(item, kLabelX);
    if (bits == 0)
        p.CaptionLine(kNeverItem, kValueX);
    for (size_t k = 0; k < 8; ++k)
        if (bits >> k & 1)
            p.CaptionLine(kFirstListenItem + k, kValueX);
}

void printSettings(OurPrin& p, ConstRecord r)
{
    valueLine(p, 1, modeText(p, r.number(Mode)));
    const uint32_t protocol = r.number(ModemProtocol);
    // Protocols 0 to 2 take captions 7 to 9; a higher number prints an empty value instead of a
    // caption that belongs to another setting.
    valueLine(p, 6, protocol < kProtocolCount ? p.caption(kFirstProtocolItem + protocol) : std::string());
    valueLine(p, 77, r.text(DialPrefix));
    listenLines(p, 10, r.number(KeypadListen));
    listenLines(p, 11, r.number(Output1Listen));
    // Mark k stands under caption 21 + k, so kMarks must keep the order of the captions.
    for (size_t k = 0; k < std::size(kMarks); ++k)
        valueLine(p, 21 + k, mark(r.flag(*kMarks[k])));
}

// The callback receives the event's index, not its caption number. That lets one function print
// both the scenes, in decimal, and the codes, in hex.
void eventRows(OurPrin& p, size_t headingItem, std::span<const EventRow> rows, auto valueOfEvent)
{
    p.CaptionLine(headingItem, kLabelX);
    for (const EventRow& e : rows)
        valueLine(p, e.item, valueOfEvent(e.event), kSubLabelX);
}

void printTest(OurPrin& p, ConstRecord r)
{
    p.CaptionLine(46, kLabelX);
    valueLine(p, 47, days(r.raw(TestDays)), kSubLabelX);
    valueLine(p, 48, clock(r.number(TestTime)), kSubLabelX);
}

} // namespace

void printDialler(OurPrin& p, const ReportSnapshot& s)
{
    // The dialler settings are one record, so index 0 is the only one read here.
    const ConstRecord r = s.panel.dialler.record(0);
    printSettings(p, r);
    eventRows(p, 51, kSceneRows, [&](size_t e) { return std::to_string(r.element(EventScenes, e)); });
    // As with the marks, the position in kNumbers sets the caption: k = 3 prints PanicCid under
    // 38.
    for (size_t k = 0; k < std::size(kNumbers); ++k)
        valueLine(p, 35 + k, std::to_string(r.number(*kNumbers[k])));
    printTest(p, r);
    valueLine(p, 49, std::to_string(r.number(MainsFailDelay)));
    valueLine(p, 50, std::to_string(r.number(DialHoldoff)));
    eventRows(p, 52, kCodeRows, [&](size_t e) { return hex(r.element(FourTwoCodes, e), 2); });
}

} // namespace kvt::report
