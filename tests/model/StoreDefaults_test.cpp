// Factory defaults of every record store, written out from the stores' Default columns.
// Each store starts filled with a non-zero pattern, so that a default of 0 is really written.

#include "StoreSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kvt {
namespace {

using test::StoreSet;

// Neither 0 nor 1, so a flag that the defaults fail to write is wrong whichever state is expected.
constexpr uint8_t kPattern = 0xA5;

// Starts each test from stores that were filled with the pattern and then given factory defaults.
// What still holds the pattern afterwards was not written by the defaults.
class StoreDefaults : public ::testing::Test {
protected:
    StoreDefaults()
    {
        for (RecordStore* s : stores.all()) {
            // The fill has to come before SetDefaults. In a fresh, zeroed store a forgotten
            // default of 0 would look as if it had been written.
            std::ranges::fill(s->working(), kPattern);
            s->SetDefaults(true);
        }
    }

    // Goes through a const store to get the read-only record, so that checking a default cannot
    // change it.
    ConstRecord record(std::string_view store, size_t index)
    {
        return std::as_const(stores.byName(store)).record(index);
    }

    StoreSet stores;
};

// ---- flags ----------------------------------------------------------------------------------

struct FlagCase {
    std::string_view store;
    size_t record;
    std::vector<const FieldDef*> on; // every other flag of the record is off
    // Flags that the defaults leave alone. They still hold the fill pattern here, so they are left
    // out of the comparison instead of being expected on or off.
    std::vector<const FieldDef*> kept = {};
};

namespace U = UserRecord;
namespace Z = ZoneRecord;
namespace A = AreaRecord;
namespace O = OutputRecord;
namespace K = KeypadRecord;
namespace P = PendantRecord;
namespace N = NumberRecord;
namespace D = DialRecord;
namespace M = MiscRecord;

// Builds the expected sets of flags, one list per kind of record. The entries are pointers to the
// field definitions themselves, so fields of the same name in two stores, such as AreaA of users
// and of keypads, stay distinct.
std::vector<FlagCase> flagCases()
{
    // The rights that users 2 to 50 start with. User 1 gets these and the further ones below; the
    // installer record has no flag on.
    const std::vector<const FieldDef*> basicRights = {
        &U::AreaA, &U::AreaB, &U::AreaC, &U::CanArm, &U::CanDisarm, &U::CanEnterStay, &U::CanLeaveStay, &U::CanControl};
    std::vector<const FieldDef*> everyRight = basicRights;
    everyRight.insert(everyRight.end(),
                      {&U::CanOverrideOtl, &U::CanChangePhoneNumbers, &U::CanChangeClock, &U::CanPrintEvents,
                       &U::CanAnswerPhone, &U::CanChangeOwnCode, &U::CanChangeOtherCodes, &U::CanEnterInstaller});
    const std::vector<const FieldDef*> zoneStay = {&Z::ActiveInStay, &Z::Bypassable, &Z::AutoBypass,
                                                   &Z::NotifyMultiple};
    // The same as the list above without ActiveInStay, which is on for the first four zones only.
    const std::vector<const FieldDef*> zoneNoStay = {&Z::Bypassable, &Z::AutoBypass, &Z::NotifyMultiple};
    const std::vector<const FieldDef*> area = {&A::KeyswitchArms, &A::ChirpPendantArm, &A::PulseOnArm,
                                               &A::NotifyArmDisarm, &A::NotifyStayChange};
    const std::vector<const FieldDef*> output = {&O::OnKeypadPanic, &O::OnKeypadFire,   &O::OnKeypadMedical,
                                                 &O::OnDuress,      &O::OnPendantPanic, &O::OnZoneTamper,
                                                 &O::OnPanelTamper};
    const std::vector<const FieldDef*> keypad = {&K::AreaA,          &K::ArmDisarm,       &K::StayUnstay,
                                                 &K::OperateControl, &K::BypassZones,     &K::PanicKey,
                                                 &K::Keys13Panic,    &K::Keys46Fire,      &K::Keys79Medical,
                                                 &K::BeepArmedAlarm, &K::BeepStayAlarm,   &K::Beep24Hour,
                                                 &K::BeepDayZones,   &K::BeepArmedExit,   &K::BeepStayExit,
                                                 &K::BeepEntry,      &K::BeepZoneFault,   &K::BeepKeypadTamper,
                                                 &K::BeepZoneTamper, &K::BeepPanelTamper, &K::BeepPendantPanic,
                                                 &K::Beep13Panic,    &K::Beep46Fire,      &K::Beep79Medical};
    const std::vector<const FieldDef*> pendant = {&P::AreaA, &P::CanArm, &P::CanDisarm};
    const std::vector<const FieldDef*> number = {&N::MonitorCall, &N::SendRestores, &N::AllowTest};
    const std::vector<const FieldDef*> dialler = {&D::FaxDefeat,       &D::SendDuress,        &D::SendMainsFail,
                                                  &D::SendBatteryLow,  &D::SendRadioBattery,  &D::SendSystemTamper,
                                                  &D::SendLineFail,    &D::SendSuperviseFail, &D::SendActivityFail,
                                                  &D::SendKeypadPanic, &D::SendKeypadFire,    &D::SendKeypadMedical};
    const std::vector<const FieldDef*> misc = {&M::InstallerDirectAccess, &M::AreaCShared,    &M::TamperEol,
                                               &M::KeyswitchTamperEol,    &M::Keyswitch1Edge, &M::Keyswitch2Edge};

    // The rows take the first and last record of a group and both sides of a change. For zones,
    // records 3 and 4 stand on either side of the point where ActiveInStay goes off; for users,
    // records 0, 1, 49 and 50 enclose the three different groups.
    return {
        {"User_Class", 0, everyRight},
        {"User_Class", 1, basicRights},
        {"User_Class", 49, basicRights},
        {"User_Class", 50, {}},
        {"Zone_Class", 0, zoneStay},
        {"Zone_Class", 3, zoneStay},
        {"Zone_Class", 4, zoneNoStay},
        {"Zone_Class", 15, zoneNoStay},
        {"Partn_Class", 0, area},
        {"Partn_Class", 2, area},
        {"Output_Class", 0, output},
        {"Output_Class", 7, output},
        {"Kbd_Class", 0, keypad},
        {"Kbd_Class", 7, keypad},
        {"TZone_Class", 0, {}},
        {"TZone_Class", 7, {}},
        {"Pend_Class", 0, pendant},
        {"Pend_Class", 19, pendant},
        {"Numb_Class", 0, number, {&N::IgnoreKissoff}},
        {"Numb_Class", 5, number, {&N::IgnoreKissoff}},
        {"Dial_Class", 0, dialler},
        {"Misc_Class", 0, misc},
    };
}

bool contains(const std::vector<const FieldDef*>& list, const FieldDef* f)
{
    // Compares addresses, not names, so a list has to hold the very objects that the store's
    // layout refers to.
    return std::ranges::find(list, f) != list.end();
}

// Walks through the layout of the store rather than the list, so flags missing from the list are
// checked as well and have to be off.
TEST_F(StoreDefaults, FlagsAreOnExactlyWhereTheDefaultsSaySo)
{
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(std::string(c.store) + " record " + std::to_string(c.record));
        const RecordStore& store = stores.byName(c.store);
        // A pointer from another record kind would never be met in the loop below and its flag
        // would go unchecked, so this is tested first. ASSERT ends the whole test at the first
        // such entry.
        for (const FieldDef* f : c.on)
            ASSERT_TRUE(contains({store.layout().fields.begin(), store.layout().fields.end()}, f))
                << f->name << " is not a field of this store";
        for (const FieldDef* f : store.layout().fields) {
            if (f->kind != FieldKind::Flag || contains(c.kept, f))
                continue;
            // Looks at the stored byte itself, so the flag has to be exactly 1 or 0; a leftover
            // 0xA5 fails in both cases.
            EXPECT_EQ(store.record(c.record).raw(*f)[0], contains(c.on, f) ? 1 : 0) << f->name;
        }
    }
}

// ---- numbers --------------------------------------------------------------------------------

struct ValueCase {
    // One number expected after factory defaults. The record index counts from 0, so index 9 is
    // the tenth user, zone or pendant.
    std::string_view store;
    size_t record;
    const FieldDef* field;
    // Wide enough for the largest value in the table, the test time 82800, which does not fit in
    // 16 bits.
    uint32_t expected;
};

// Where a 4+2 code depends on the record, the low digit comes from the number counted from 1. User
// index 14 is user 15, and 15 mod 10 = 5 gives 0x45 for arming. Zone index 15 is zone 16, and 16
// mod 9 = 7 gives 0x07 and 0x37. Pendant index 10 is pendant 11, which starts again at 0x61. The
// installer, index 50, has no row for these codes because the defaults keep them.
const ValueCase kValueCases[] = {
    // users: n mod 10, so user 10 and user 50 get digit 0
    {"User_Class", 0, &UserRecord::TimeZoneMask, 0},
    {"User_Class", 0, &UserRecord::FourTwoArm, 0x41},
    {"User_Class", 0, &UserRecord::FourTwoDisarm, 0x51},
    {"User_Class", 8, &UserRecord::FourTwoArm, 0x49},
    {"User_Class", 9, &UserRecord::FourTwoArm, 0x40},
    {"User_Class", 9, &UserRecord::FourTwoDisarm, 0x50},
    {"User_Class", 14, &UserRecord::FourTwoArm, 0x45},
    {"User_Class", 49, &UserRecord::FourTwoArm, 0x40},
    {"User_Class", 49, &UserRecord::FourTwoDisarm, 0x50},
    {"User_Class", 50, &UserRecord::TimeZoneMask, 0},
    // zones: n mod 9, so zone 9 has no activation code
    {"Zone_Class", 0, &ZoneRecord::EntryDelay, 20},
    {"Zone_Class", 1, &ZoneRecord::EntryDelay, 20},
    {"Zone_Class", 2, &ZoneRecord::EntryDelay, 0},
    {"Zone_Class", 0, &ZoneRecord::Area, 0},
    {"Zone_Class", 0, &ZoneRecord::Source, 1},
    {"Zone_Class", 7, &ZoneRecord::Source, 1},
    {"Zone_Class", 8, &ZoneRecord::Source, 0},
    {"Zone_Class", 15, &ZoneRecord::Source, 0},
    {"Zone_Class", 0, &ZoneRecord::VibrationSetting, 0},
    {"Zone_Class", 0, &ZoneRecord::AlarmScene, 1},
    {"Zone_Class", 0, &ZoneRecord::BypassScene, 1},
    {"Zone_Class", 0, &ZoneRecord::TamperScene, 1},
    {"Zone_Class", 0, &ZoneRecord::AlarmCidCode, 130},
    {"Zone_Class", 0, &ZoneRecord::TamperCidCode, 137},
    {"Zone_Class", 0, &ZoneRecord::VoiceMessage, 1},
    {"Zone_Class", 0, &ZoneRecord::FourTwoActivation, 0x01},
    {"Zone_Class", 0, &ZoneRecord::FourTwoRestore, 0x11},
    {"Zone_Class", 0, &ZoneRecord::FourTwoBypass, 0x21},
    {"Zone_Class", 0, &ZoneRecord::FourTwoUnbypass, 0x31},
    {"Zone_Class", 8, &ZoneRecord::FourTwoActivation, 0x00},
    {"Zone_Class", 8, &ZoneRecord::FourTwoRestore, 0x10},
    {"Zone_Class", 8, &ZoneRecord::FourTwoBypass, 0x20},
    {"Zone_Class", 8, &ZoneRecord::FourTwoUnbypass, 0x30},
    {"Zone_Class", 9, &ZoneRecord::FourTwoActivation, 0x01},
    {"Zone_Class", 9, &ZoneRecord::FourTwoRestore, 0x11},
    {"Zone_Class", 15, &ZoneRecord::FourTwoActivation, 0x07},
    {"Zone_Class", 15, &ZoneRecord::FourTwoUnbypass, 0x37},
    // areas
    {"Partn_Class", 0, &AreaRecord::LcdLetter, 'A'},
    {"Partn_Class", 1, &AreaRecord::LcdLetter, 'B'},
    {"Partn_Class", 2, &AreaRecord::LcdLetter, 'C'},
    {"Partn_Class", 0, &AreaRecord::ExitDelay, 60},
    {"Partn_Class", 0, &AreaRecord::TwoTriggerTime, 60},
    {"Partn_Class", 0, &AreaRecord::OtlTime, 10},
    {"Partn_Class", 0, &AreaRecord::DayZoneKeypadTime, 2},
    {"Partn_Class", 0, &AreaRecord::DayZoneOutputTime, 2},
    {"Partn_Class", 2, &AreaRecord::StayEntryDelay, 20},
    {"Partn_Class", 0, &AreaRecord::ArmKeyKeypads, 0xFF},
    {"Partn_Class", 0, &AreaRecord::StayKeyKeypads, 0xFF},
    {"Partn_Class", 0, &AreaRecord::TimeZoneMask, 0},
    {"Partn_Class", 0, &AreaRecord::CallScenario, 1},
    {"Partn_Class", 0, &AreaRecord::DtmfAccessCode, 0},
    {"Partn_Class", 0, &AreaRecord::AccountCode, 0},
    {"Partn_Class", 0, &AreaRecord::StatusMessage, 0},
    // outputs
    {"Output_Class", 0, &OutputRecord::ResetTime, 600},
    {"Output_Class", 3, &OutputRecord::ResetTime, 600},
    {"Output_Class", 4, &OutputRecord::ResetTime, 0},
    {"Output_Class", 7, &OutputRecord::ResetTime, 0},
    {"Output_Class", 0, &OutputRecord::OnDelay, 0},
    {"Output_Class", 0, &OutputRecord::PulseTime, 1},
    {"Output_Class", 0, &OutputRecord::TimeZoneMask, 0},
    {"Output_Class", 0, &OutputRecord::AutoTimeZoneMask, 0},
    {"Output_Class", 0, &OutputRecord::StatusMessage, 0},
    // time zones
    {"TZone_Class", 0, &TimeZoneRecord::StartTime, 0},
    {"TZone_Class", 7, &TimeZoneRecord::EndTime, 0},
    // radio devices
    {"Radio_Class", 0, &RadioRecord::Flags, 0},
    {"Radio_Class", 15, &RadioRecord::RadioType, 0},
    // pendants: n mod 10
    {"Pend_Class", 0, &PendantRecord::Flags, 0},
    {"Pend_Class", 0, &PendantRecord::PendantType, 0},
    {"Pend_Class", 0, &PendantRecord::OutputMask, 0},
    {"Pend_Class", 0, &PendantRecord::FourTwoArm, 0x61},
    {"Pend_Class", 0, &PendantRecord::FourTwoDisarm, 0x71},
    {"Pend_Class", 9, &PendantRecord::FourTwoArm, 0x60},
    {"Pend_Class", 9, &PendantRecord::FourTwoDisarm, 0x70},
    {"Pend_Class", 10, &PendantRecord::FourTwoArm, 0x61},
    {"Pend_Class", 19, &PendantRecord::FourTwoArm, 0x60},
    {"Pend_Class", 19, &PendantRecord::FourTwoDisarm, 0x70},
    // phone numbers: number 1 reports by Contact ID
    {"Numb_Class", 0, &NumberRecord::Mode, 1},
    {"Numb_Class", 1, &NumberRecord::Mode, 0},
    {"Numb_Class", 5, &NumberRecord::Mode, 0},
    // scenarios
    {"Scene_Class", 0, &SceneRecord::Retries, 10},
    {"Scene_Class", 3, &SceneRecord::Retries, 10},
    // dialler
    {"Dial_Class", 0, &DialRecord::Mode, 0},
    {"Dial_Class", 0, &DialRecord::KeypadListen, 0x7F},
    {"Dial_Class", 0, &DialRecord::Output1Listen, 0},
    {"Dial_Class", 0, &DialRecord::ModemProtocol, 2},
    {"Dial_Class", 0, &DialRecord::AutoAnswerRings, 25},
    {"Dial_Class", 0, &DialRecord::OutputDtmf, 0},
    {"Dial_Class", 0, &DialRecord::MicDtmf, 0},
    {"Dial_Class", 0, &DialRecord::PanicCid, 120},
    {"Dial_Class", 0, &DialRecord::FireCid, 110},
    {"Dial_Class", 0, &DialRecord::MedicalCid, 100},
    {"Dial_Class", 0, &DialRecord::PanicVoice, 0},
    {"Dial_Class", 0, &DialRecord::FireVoice, 0},
    {"Dial_Class", 0, &DialRecord::MedicalVoice, 0},
    {"Dial_Class", 0, &DialRecord::MainsVoice, 0},
    {"Dial_Class", 0, &DialRecord::BatteryVoice, 0},
    {"Dial_Class", 0, &DialRecord::TestTime, 82800},
    {"Dial_Class", 0, &DialRecord::MainsFailDelay, 600},
    {"Dial_Class", 0, &DialRecord::DialHoldoff, 0},
    // miscellaneous
    {"Misc_Class", 0, &MiscRecord::ZoneScanCount, 6},
    {"Misc_Class", 0, &MiscRecord::DuressDigit, 0},
    {"Misc_Class", 0, &MiscRecord::RadioSupervisoryPeriod, 240},
    {"Misc_Class", 0, &MiscRecord::ZoneActivationTimeout, 120},
};

// number() puts the value together from the width of the field, so one loop serves one-, two- and
// four-byte fields. The message gives store, index and field, as the table rows carry no names.
TEST_F(StoreDefaults, NumbersMatchTheDefaults)
{
    for (const ValueCase& c : kValueCases)
        EXPECT_EQ(record(c.store, c.record).number(*c.field), c.expected)
            << c.store << " record " << c.record << " " << c.field->name;
}

// ---- texts ----------------------------------------------------------------------------------

struct TextCase {
    // One text expected after factory defaults, compared without its length byte and without the
    // bytes behind its characters.
    std::string_view store;
    size_t record;
    const FieldDef* field;
    std::string expected;
};

// An empty text here means that the length byte was set to 0, as the fill would have left 0xA5
// there. The names of user 1 and of the installer and the description of scenario 1 have no row,
// because the defaults keep them and they still hold the fill.
const TextCase kTextCases[] = {
    {"User_Class", 0, &UserRecord::Code, "739"},
    {"User_Class", 1, &UserRecord::Name, ""},
    {"User_Class", 1, &UserRecord::Code, ""},
    {"User_Class", 49, &UserRecord::Name, ""},
    {"User_Class", 49, &UserRecord::Code, ""},
    {"User_Class", 50, &UserRecord::Code, "418526"},
    {"Zone_Class", 0, &ZoneRecord::Description, ""},
    {"Zone_Class", 15, &ZoneRecord::LcdName, ""},
    {"Partn_Class", 0, &AreaRecord::Description, ""},
    {"Output_Class", 0, &OutputRecord::Description, ""},
    {"Kbd_Class", 0, &KeypadRecord::Description, ""},
    {"TZone_Class", 0, &TimeZoneRecord::Description, ""},
    {"Radio_Class", 0, &RadioRecord::Description, ""},
    {"Pend_Class", 0, &PendantRecord::Description, ""},
    {"Numb_Class", 0, &NumberRecord::Description, ""},
    {"Numb_Class", 0, &NumberRecord::Number, ""},
    {"Scene_Class", 0, &SceneRecord::Instructions, "17"},
    {"Scene_Class", 1, &SceneRecord::Description, ""},
    {"Scene_Class", 1, &SceneRecord::Instructions, ""},
    {"Scene_Class", 3, &SceneRecord::Instructions, ""},
    {"Dial_Class", 0, &DialRecord::DialPrefix, ""},
};

// Reads only as many characters as the length byte states. Leftover pattern bytes behind a short
// text do not show up here; the tests of kept bytes further down deal with those.
TEST_F(StoreDefaults, TextsMatchTheDefaults)
{
    for (const TextCase& c : kTextCases)
        EXPECT_EQ(record(c.store, c.record).text(*c.field), c.expected)
            << c.store << " record " << c.record << " " << c.field->name;
}

// ---- byte runs ------------------------------------------------------------------------------

struct RunCase {
    // A stretch of raw bytes inside one field, for codes, arrays and messages that are neither a
    // single number nor a text.
    std::string_view store;
    size_t record;
    const FieldDef* field;
    size_t skip; // bytes into the field
    std::vector<uint8_t> expected;
};

// The 14 flags of one output. Each output takes 16 bytes in the matrix, but the last two are not
// flags and keep their old content, so the run stops before them.
const std::vector<uint8_t> kAlarmWhenArmed = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The second column is on as well; this is expected for output 2 in each of the three areas.
const std::vector<uint8_t> kAlarmAlsoInStay = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// For the control matrix, skip is the output index times 16: 1 * 16 selects output 2. Message
// arrays are compared whole, 12 bytes for the six messages of an area and 16 for the eight of the
// miscellaneous record. For the spare texts only the length byte is compared, since the bytes
// behind it are kept.
const RunCase kRunCases[] = {
    {"Radio_Class", 0, &RadioRecord::RadioCode, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"Radio_Class", 15, &RadioRecord::RadioCode, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"Pend_Class", 0, &PendantRecord::PendantCode, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"Pend_Class", 19, &PendantRecord::PendantCode, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"Dial_Class", 0, &DialRecord::EventScenes, 0, {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"Dial_Class",
     0,
     &DialRecord::FourTwoCodes,
     0,
     {0x86, 0x87, 0x81, 0x83, 0x82, 0x85, 0x94, 0x96, 0x95, 0x97, 0x84, 0x88, 0x89, 0x90, 0x91, 0x92, 0x93}},
    {"Dial_Class", 0, &DialRecord::TestDays, 0, {1, 1, 1, 1, 1, 1, 1}},
    {"Zone_Class", 0, &ZoneRecord::PaMessage, 0, {0, 0}},
    {"Output_Class", 0, &OutputRecord::OnMessage, 0, {0, 0}},
    {"Output_Class", 0, &OutputRecord::OffMessage, 0, {0, 0}},
    {"Partn_Class", 0, &AreaRecord::PaMessages, 0, std::vector<uint8_t>(12, 0)},
    {"Misc_Class", 0, &MiscRecord::PaMessages, 0, std::vector<uint8_t>(16, 0)},
    // the two spare texts of the miscellaneous record are emptied
    {"Misc_Class", 0, &MiscRecord::ReservedText1, 0, {0}},
    {"Misc_Class", 0, &MiscRecord::ReservedText2, 0, {0}},
    // OutputControl: "Alarm when Armed" on every output, "Alarm in Stay Mode" on output 2
    {"Partn_Class", 0, &AreaRecord::OutputControl, 0 * 16, kAlarmWhenArmed},
    {"Partn_Class", 0, &AreaRecord::OutputControl, 1 * 16, kAlarmAlsoInStay},
    {"Partn_Class", 0, &AreaRecord::OutputControl, 2 * 16, kAlarmWhenArmed},
    {"Partn_Class", 0, &AreaRecord::OutputControl, 7 * 16, kAlarmWhenArmed},
    {"Partn_Class", 1, &AreaRecord::OutputControl, 1 * 16, kAlarmAlsoInStay},
    {"Partn_Class", 1, &AreaRecord::OutputControl, 5 * 16, kAlarmWhenArmed},
    {"Partn_Class", 2, &AreaRecord::OutputControl, 1 * 16, kAlarmAlsoInStay},
    {"Partn_Class", 2, &AreaRecord::OutputControl, 6 * 16, kAlarmWhenArmed},
};

TEST_F(StoreDefaults, ByteRunsMatchTheDefaults)
{
    for (const RunCase& c : kRunCases) {
        // skip plus the length of the expected run has to stay within the field, as subspan does
        // not check its arguments.
        auto bytes = record(c.store, c.record).raw(*c.field).subspan(c.skip, c.expected.size());
        // Copied into a vector because a span has no equality operator, and so that a failure
        // prints both runs.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), c.expected)
            << c.store << " record " << c.record << " " << c.field->name << " +" << c.skip;
    }
}

// ---- what the defaults keep -----------------------------------------------------------------

// Byte ranges (inclusive) that the factory defaults leave as they were: fields marked "kept",
// reserved bytes, and the bytes behind the characters of every text.
struct KeptRange {
    // Indexes from 0, both ends included; {1, 49, ...} stands for users 2 to 50.
    size_t firstRecord, lastRecord;
    // Offsets within the record, both ends included. The range 102 to 107 covers six bytes in each
    // of the named records.
    size_t from, to;
};

// The kept ranges of one store. Bytes outside them have to be overwritten by the factory defaults,
// so a range that is missing here makes the test fail just like one too many.
struct KeptCase {
    std::string_view store;
    std::vector<KeptRange> kept;
};

// Gives the last two bytes of each output's 16 in the control matrix: 128 and 129 for the first
// output, 240 and 241 for the eighth. The number of areas has to be at least 1, because areas - 1
// is unsigned and would wrap around at 0.
std::vector<KeptRange> outputControlSpares(size_t areas)
{
    std::vector<KeptRange> spares;
    for (size_t group = 0; group < 8; ++group)
        spares.push_back({0, areas - 1, 114 + 16 * group + 14, 114 + 16 * group + 15});
    return spares;
}

// A range that starts at 1 belongs to a text that is emptied: its length byte at 0 is written and
// the 100 character bytes are left. A range that starts at 0 includes the length byte, so the
// whole text is kept. Texts at 101 work in the same way, with 102 as the first byte left alone.
std::vector<KeptCase> keptCases()
{
    // The description characters and two reserved bytes in front of the messages. The spare bytes
    // of the control matrix are added below, since they come in eight separate pairs.
    std::vector<KeptRange> areas = {{0, 2, 1, 100}, {0, 2, 275, 276}};
    for (const KeptRange& r : outputControlSpares(3))
        areas.push_back(r);
    return {
        // user 1: name kept, code "739" then 3 spare bytes; users 2-50: names and codes emptied;
        // installer: name and 4+2 codes kept, code "418526" fills its field.
        {"User_Class",
         {{0, 0, 0, 100}, {0, 0, 105, 107}, {1, 49, 1, 100}, {1, 49, 102, 107}, {50, 50, 0, 100}, {50, 50, 125, 126}}},
        {"Zone_Class", {{0, 15, 1, 100}, {0, 15, 102, 117}}},
        {"Partn_Class", areas},
        {"Output_Class", {{0, 7, 1, 100}}},
        {"Kbd_Class", {{0, 7, 1, 100}}},
        {"TZone_Class", {{0, 7, 1, 100}}},
        {"Radio_Class", {{0, 15, 1, 100}}},
        {"Pend_Class", {{0, 19, 1, 100}, {0, 19, 122, 123}}},
        // IgnoreKissoff and the spare byte are kept
        {"Numb_Class", {{0, 5, 1, 100}, {0, 5, 102, 117}, {0, 5, 125, 126}}},
        // scenario 1 keeps its description; its instructions "17" leave 14 spare bytes
        {"Scene_Class", {{0, 0, 0, 100}, {0, 0, 104, 117}, {1, 3, 1, 100}, {1, 3, 102, 117}}},
        {"Dial_Class", {{0, 0, 1, 16}}},
        {"Misc_Class", {{0, 0, 1, 16}, {0, 0, 18, 33}, {0, 0, 47, 49}}},
    };
}

// Which bytes survive factory defaults: run them over two different fills and compare.
std::vector<bool> survivingBytes(RecordStore& store)
{
    // The fills 0x11 and 0xEE differ in every bit. A byte that the defaults write comes out the
    // same in both runs, while a kept byte shows the two fills. Comparing with a single fill would
    // go wrong where a default equals it: the restore code of zone 1 is 0x11 and would look as if
    // it had been kept.
    std::ranges::fill(store.working(), 0x11);
    store.SetDefaults(true);
    // A copy is needed here, because the second fill overwrites the working bytes that the view
    // refers to.
    std::vector<uint8_t> first(store.working().begin(), store.working().end());
    std::ranges::fill(store.working(), 0xEE);
    store.SetDefaults(true);
    std::vector<bool> survived(first.size());
    // Different results mean that the byte still holds its fill and so was not written.
    for (size_t i = 0; i < first.size(); ++i)
        survived[i] = first[i] != store.working()[i];
    // One entry for each byte of the whole store, in the order of the working bytes. The store
    // itself is left with the result of the second run.
    return survived;
}

// Checks both directions: a kept byte must not be overwritten, and a byte outside the ranges must
// not be left with its old content. New fields or changed defaults usually need a matching change
// in the table above.
TEST(StoreDefaultsKept, OnlyKeptBytesSurviveFactoryDefaults)
{
    StoreSet stores;
    for (const KeptCase& c : keptCases()) {
        SCOPED_TRACE(std::string(c.store));
        RecordStore& store = stores.byName(c.store);
        const size_t size = store.layout().recordSize;
        // Begins with nothing kept and then marks the ranges, as a flat map over the whole store.
        // Offset 102 of user index 1 is entry 1 * 127 + 102 = 229.
        std::vector<bool> expected(store.working().size(), false);
        for (const KeptRange& r : c.kept)
            for (size_t rec = r.firstRecord; rec <= r.lastRecord; ++rec)
                for (size_t at = r.from; at <= r.to; ++at)
                    expected[rec * size + at] = true;

        std::vector<bool> survived = survivingBytes(store);
        // Reports each differing byte on its own with record and offset, so that one run shows the
        // full extent of a shifted field.
        for (size_t i = 0; i < survived.size(); ++i)
            if (survived[i] != expected[i])
                ADD_FAILURE() << "record " << i / size << " byte " << i % size
                              << (survived[i] ? " was kept" : " was overwritten");
    }
}

// Here the stores are not filled first. A new store is zeroed, so fields that the defaults skip
// read as an empty text, 0 or off, and not as random content.
TEST(StoreDefaultsKept, FactoryDefaultsWithoutPriorContentLeaveKeptFieldsZero)
{
    StoreSet stores;
    stores.users.SetDefaults(true);
    stores.scenes.SetDefaults(true);
    stores.numbers.SetDefaults(true);
    EXPECT_EQ(std::as_const(stores.users).record(0).text(UserRecord::Name), "");
    // The codes of the installer are kept and not derived from the user number. By the rule for
    // the other users, number 51 would have given 0x41.
    EXPECT_EQ(std::as_const(stores.users).record(50).number(UserRecord::FourTwoArm), 0u);
    EXPECT_EQ(std::as_const(stores.scenes).record(0).text(SceneRecord::Description), "");
    EXPECT_FALSE(std::as_const(stores.numbers).record(0).flag(NumberRecord::IgnoreKissoff));
}

// Shows the same rule through the accessors with real values: some fields survive, while the same
// fields in neighbouring records are emptied.
TEST(StoreDefaultsKept, NamedKeptFieldsKeepTheirValues)
{
    StoreSet stores;
    stores.users.record(0).setText(UserRecord::Name, "Owner");
    stores.users.record(50).setText(UserRecord::Name, "Service");
    // Differs both from 0 and from the 0x41 that the rule for the other users would give, so it
    // can only come from being kept.
    stores.users.record(50).setNumber(UserRecord::FourTwoArm, 0x9A);
    // The counterpart to the two names above: user 2 is an ordinary user, so this name has to be
    // gone afterwards.
    stores.users.record(1).setText(UserRecord::Name, "Lodger");
    stores.scenes.record(0).setText(SceneRecord::Description, "Call the office");
    // Only scenario 1 keeps its description, so this one is expected to be emptied.
    stores.scenes.record(1).setText(SceneRecord::Description, "Call home");
    stores.numbers.record(3).setFlag(NumberRecord::IgnoreKissoff, true);
    // Has to run after the values are set, since it is their survival that is tested.
    for (RecordStore* s : stores.all())
        s->SetDefaults(true);

    const auto& users = std::as_const(stores.users);
    EXPECT_EQ(users.record(0).text(UserRecord::Name), "Owner");
    EXPECT_EQ(users.record(50).text(UserRecord::Name), "Service");
    // The code is kept together with the name of the installer record, although its access code is
    // written anew.
    EXPECT_EQ(users.record(50).number(UserRecord::FourTwoArm), 0x9Au);
    EXPECT_EQ(users.record(1).text(UserRecord::Name), "");
    EXPECT_EQ(std::as_const(stores.scenes).record(0).text(SceneRecord::Description), "Call the office");
    EXPECT_EQ(std::as_const(stores.scenes).record(1).text(SceneRecord::Description), "");
    EXPECT_TRUE(std::as_const(stores.numbers).record(3).flag(NumberRecord::IgnoreKissoff));
}

} // namespace
} // namespace kvt
