// Where each record kind keeps its fields: set a few fields through the accessors on an empty
// store and compare the record with bytes written out here.

#include "StoreSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kvt {
namespace {

using test::StoreSet;

// Expected dimensions of one store: how many records it holds and how many bytes each one takes.
struct Shape {
    std::string_view store;
    size_t count;
    size_t size;
};

const Shape kShapes[] = {
    {"User_Class", 51, 127}, {"Zone_Class", 16, 155}, {"Partn_Class", 3, 295},  {"Output_Class", 8, 138},
    {"Kbd_Class", 8, 130},   {"TZone_Class", 8, 117}, {"Radio_Class", 16, 108}, {"Pend_Class", 20, 127},
    {"Numb_Class", 6, 127},  {"Scene_Class", 4, 119}, {"Dial_Class", 1, 98},    {"Misc_Class", 1, 70},
};

// Checks each store by name, and that its working bytes are exactly count times record size, with
// no header or padding between records.
TEST(RecordLayouts, StoresHaveTheirFixedShapes)
{
    StoreSet stores;
    size_t total = 0;
    for (const Shape& s : kShapes) {
        RecordStore& store = stores.byName(s.store);
        EXPECT_EQ(store.count(), s.count) << s.store;
        EXPECT_EQ(store.layout().recordSize, s.size) << s.store;
        EXPECT_EQ(store.working().size(), s.count * s.size) << s.store;
        total += store.working().size();
    }
    // The sum over the twelve stores, for example 51 * 127 = 6477 bytes for the users and 16 * 155
    // = 2480 for the zones. It guards the table itself as well as the stores.
    EXPECT_EQ(total, 18596u);
}

// One placement check: run the setter on one record of a zeroed store, then expect the listed
// bytes there and zeros everywhere else.
struct PlacementCase {
    std::string_view what;
    std::string_view store;
    size_t record;
    // The Record is passed by value but writes through to the store's working bytes, which is what
    // the test compares.
    std::function<void(Record)> set;
    std::map<size_t, std::vector<uint8_t>> bytes; // offset -> bytes from there; all others stay 0
};

std::vector<PlacementCase> placementCases()
{
    return {
        {"user 4+2 codes and code",
         "User_Class",
         50,
         [](Record r) {
             // The arm code sits at 125 and the disarm code at 126, so setting them in the
             // opposite order shows that each goes to its own byte. The text at 101 is a length
             // byte, 4, followed by its characters.
             r.setNumber(UserRecord::FourTwoDisarm, 0x57);
             r.setNumber(UserRecord::FourTwoArm, 0x4A);
             r.setText(UserRecord::Code, "1234");
         },
         {{101, {4, '1', '2', '3', '4'}}, {125, {0x4A, 0x57}}}},
        {"user rights and time zones",
         "User_Class",
         0,
         [](Record r) {
             r.setNumber(UserRecord::TimeZoneMask, 0x81);
             r.setFlag(UserRecord::AreaA, true);
             r.setFlag(UserRecord::CanEnterInstaller, true);
             r.setText(UserRecord::Name, "Jo");
         },
         {{0, {2, 'J', 'o'}}, {108, {0x81, 1}}, {124, {1}}}},
        {"zone delay and codes",
         "Zone_Class",
         15,
         [](Record r) {
             // Two-byte numbers are stored low byte first: 0x1234 becomes 34 12, and 999, which is
             // 0x03E7, becomes E7 03. A message takes two bytes, its number and then its mode.
             r.setNumber(ZoneRecord::EntryDelay, 0x1234);
             r.setNumber(ZoneRecord::TamperCidCode, 999);
             r.setPa(ZoneRecord::PaMessage, {50, 4});
             r.setNumber(ZoneRecord::FourTwoUnbypass, 0x39);
         },
         {{118, {0x34, 0x12}}, {146, {0xE7, 0x03}}, {149, {50, 4}}, {154, {0x39}}}},
        {"area times and keypads",
         "Partn_Class",
         2,
         [](Record r) {
             // The letter at 101 is followed directly by the two-byte exit delay at 102, so both
             // appear in one run.
             r.setNumber(AreaRecord::LcdLetter, 'C');
             r.setNumber(AreaRecord::ExitDelay, 999);
             r.setNumber(AreaRecord::StayEntryDelay, 0x0102);
             r.setNumber(AreaRecord::ArmKeyKeypads, 0x81);
             r.setFlag(AreaRecord::ArmOnlySealed, true);
             r.setFlag(AreaRecord::NotifyRestoresAtDisarm, true);
         },
         {{101, {'C', 0xE7, 0x03}}, {112, {0x02, 0x01}}, {242, {0x81}}, {245, {1}}, {274, {1}}}},
        {"area output control",
         "Partn_Class",
         0,
         [](Record r) {
             // The control matrix starts at 114 with 16 bytes for each output, so entry
             // [output][column] is at 114 + 16 * output + column. Entry [1][13] is at 143 and
             // entry [7][5] at 231.
             r.setOutputControl(AreaRecord::OutputControl, 0, 0, true);
             r.setOutputControl(AreaRecord::OutputControl, 1, 13, true);
             r.setOutputControl(AreaRecord::OutputControl, 7, 5, true);
         },
         {{114, {1}}, {143, {1}}, {231, {1}}}},
        {"area messages and codes",
         "Partn_Class",
         1,
         [](Record r) {
             // Messages take two bytes each from 277, so message 5 is at 287. Behind it follow the
             // scenario at 289, the access code 9999 (0x270F) at 290, the account code at 292 and
             // the status message at 294, the last byte of the 295-byte record.
             r.setPa(AreaRecord::PaMessages, {7, 1}, 0);
             r.setPa(AreaRecord::PaMessages, {50, 4}, 5);
             r.setNumber(AreaRecord::CallScenario, 4);
             r.setNumber(AreaRecord::DtmfAccessCode, 9999);
             r.setNumber(AreaRecord::AccountCode, 0x1234);
             r.setNumber(AreaRecord::StatusMessage, 99);
         },
         {{277, {7, 1}}, {287, {50, 4, 4, 0x0F, 0x27, 0x34, 0x12, 99}}}},
        {"output times and messages",
         "Output_Class",
         7,
         [](Record r) {
             // 600 is 0x0258, stored as 58 02. The run from 132 holds the mask, both messages and
             // the status message, and ends at 137, the last byte of the record.
             r.setNumber(OutputRecord::ResetTime, 600);
             r.setNumber(OutputRecord::PulseTime, 999);
             r.setFlag(OutputRecord::Inverted, true);
             r.setFlag(OutputRecord::SmokeReset, true);
             r.setNumber(OutputRecord::AutoTimeZoneMask, 0x80);
             r.setPa(OutputRecord::OnMessage, {1, 2});
             r.setPa(OutputRecord::OffMessage, {3, 4});
             r.setNumber(OutputRecord::StatusMessage, 12);
         },
         {{101, {0x58, 0x02}}, {105, {0xE7, 0x03, 1}}, {130, {1}}, {132, {0x80, 1, 2, 3, 4, 12}}}},
        {"keypad flags",
         "Kbd_Class",
         3,
         [](Record r) {
             // A flag takes a whole byte holding 0 or 1; flags are not packed into bits.
             r.setFlag(KeypadRecord::AreaA, true);
             r.setFlag(KeypadRecord::PanicKey, true);
             r.setFlag(KeypadRecord::LedsOffArmed, true);
         },
         {{101, {1}}, {108, {1}}, {129, {1}}}},
        {"time-zone days and times",
         "TZone_Class",
         7,
         [](Record r) {
             r.setFlag(TimeZoneRecord::Sunday, true);
             r.setFlag(TimeZoneRecord::Inverted, true);
             // Times are seconds since midnight in four bytes, low byte first: 17 * 3600 = 61200
             // is 0xEF10, and 86399 is 0x1517F, which no longer fits in two bytes.
             r.setNumber(TimeZoneRecord::StartTime, 61200); // 17:00:00
             r.setNumber(TimeZoneRecord::EndTime, 86399);   // 23:59:59
         },
         {{101, {1}}, {108, {1, 0x10, 0xEF, 0x00, 0x00, 0x7F, 0x51, 0x01, 0x00}}}},
        {"radio code and type",
         "Radio_Class",
         15,
         [](Record r) {
             // The code is plain bytes without a length in front, filled through the writable view
             // that raw() returns. Five different values would reveal a swapped order.
             auto code = r.raw(RadioRecord::RadioCode);
             for (size_t i = 0; i < code.size(); ++i)
                 code[i] = static_cast<uint8_t>(0xA1 + i);
             r.setNumber(RadioRecord::Flags, 0x3C);
             r.setNumber(RadioRecord::RadioType, 33);
         },
         {{101, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x3C, 33}}}},
        {"pendant code, outputs and 4+2 codes",
         "Pend_Class",
         19,
         [](Record r) {
             // Only the last of the five code bytes is set, at 101 + 4 = 105. Byte 106 stays 0
             // between it and the type at 107.
             r.raw(PendantRecord::PendantCode)[4] = 0x5E;
             r.setNumber(PendantRecord::PendantType, 21);
             r.setFlag(PendantRecord::AreaA, true);
             r.setFlag(PendantRecord::DelayedPanic, true);
             r.setNumber(PendantRecord::OutputMask, 0x42);
             r.setNumber(PendantRecord::FourTwoArm, 0x60);
             r.setNumber(PendantRecord::FourTwoDisarm, 0x70);
         },
         {{105, {0x5E, 0, 21, 1}}, {121, {1}}, {124, {0x42, 0x60, 0x70}}}},
        {"phone number",
         "Numb_Class",
         5,
         [](Record r) {
             // The text field runs from 101 to the mode at 118: one length byte and room for 16
             // characters.
             r.setText(NumberRecord::Number, "0W#*");
             r.setNumber(NumberRecord::Mode, 13);
             r.setFlag(NumberRecord::IgnoreKissoff, true);
         },
         {{101, {4, '0', 'W', '#', '*'}}, {118, {13}}, {125, {1}}}},
        {"scenario",
         "Scene_Class",
         3,
         [](Record r) {
             r.setText(SceneRecord::Instructions, "17");
             // 255 is the largest value a single byte can hold, so a field of the wrong width or
             // sign would show here.
             r.setNumber(SceneRecord::Retries, 255);
         },
         {{101, {2, '1', '7'}}, {118, {255}}}},
        {"dialler prefix, mode and listening",
         "Dial_Class",
         0,
         [](Record r) {
             r.setText(DialRecord::DialPrefix, "9W");
             r.setNumber(DialRecord::Mode, 4);
             r.setNumber(DialRecord::KeypadListen, 0x7F);
             r.setNumber(DialRecord::ModemProtocol, 2);
             r.setFlag(DialRecord::Send24HourVoice, true);
         },
         {{0, {2, '9', 'W'}}, {17, {4}}, {20, {0x7F, 0, 2}}, {34, {1}}}},
        {"dialler scenes, codes and test",
         "Dial_Class",
         0,
         [](Record r) {
             // Elements are one byte each, so the first and last ones mark the ends of their
             // arrays: scenes at 35 to 49, test days up to 72, 4+2 codes at 77 to 93. The test
             // time 82800 is 0x14370 and fills 73 to 76, between the days and the codes. The
             // holdoff at 96 and 97 closes the 98-byte record.
             r.setElement(DialRecord::EventScenes, 0, 1);
             r.setElement(DialRecord::EventScenes, 14, 4);
             r.setNumber(DialRecord::AutoAnswerRings, 25);
             r.setNumber(DialRecord::MedicalCid, 100);
             r.setNumber(DialRecord::BatteryVoice, 99);
             r.setElement(DialRecord::TestDays, 6, 1);
             r.setNumber(DialRecord::TestTime, 82800);
             r.setElement(DialRecord::FourTwoCodes, 0, 0x86);
             r.setElement(DialRecord::FourTwoCodes, 16, 0x93);
             r.setNumber(DialRecord::MainsFailDelay, 600);
             r.setNumber(DialRecord::DialHoldoff, 0x0102);
         },
         {{35, {1}},
          {49, {4, 25}},
          {59, {100, 0}},
          {65, {99}},
          {72, {1, 0x70, 0x43, 0x01, 0x00, 0x86}},
          {93, {0x93, 0x58, 0x02, 0x02, 0x01}}}},
        {"miscellaneous options",
         "Misc_Class",
         0,
         [](Record r) {
             r.setFlag(MiscRecord::MainsIgnore, true);
             r.setFlag(MiscRecord::RemoteOutputs, true);
             // Eight messages of two bytes fill 50 to 65, so message 7 is at 64 and the scan count
             // follows at 66. The activation timeout at 69 is the last byte of the record.
             r.setPa(MiscRecord::PaMessages, {2, 3}, 0);
             r.setPa(MiscRecord::PaMessages, {9, 1}, 7);
             r.setNumber(MiscRecord::ZoneScanCount, 31);
             r.setNumber(MiscRecord::ZoneActivationTimeout, 120);
         },
         {{34, {1}}, {46, {1}}, {50, {2, 3}}, {64, {9, 1, 31, 0, 0, 120}}}},
    };
}

TEST(RecordLayouts, FieldsSitAtTheirOffsets)
{
    for (const PlacementCase& c : placementCases()) {
        SCOPED_TRACE(std::string(c.what));
        // A new set for each case keeps the store zeroed, so bytes set by an earlier case cannot
        // hide or cause a difference.
        StoreSet stores;
        RecordStore& store = stores.byName(c.store);
        c.set(store.record(c.record));

        const size_t size = store.layout().recordSize;
        // The expectation covers the whole store and not just one record, so a write that lands in
        // a neighbouring record is caught too.
        std::vector<uint8_t> expected(store.working().size(), 0);
        for (const auto& [offset, run] : c.bytes)
            std::copy(run.begin(), run.end(), expected.begin() + c.record * size + offset);
        // The flat index is turned back into record and offset for the message: in the user store,
        // index 6451 is record 50, byte 101.
        for (size_t i = 0; i < expected.size(); ++i)
            if (store.working()[i] != expected[i])
                ADD_FAILURE() << "record " << i / size << " byte " << i % size << " is " << int(store.working()[i])
                              << ", expected " << int(expected[i]);
    }
}

TEST(RecordLayouts, ReadingBackGivesTheValuesWritten)
{
    Dial_Class dialler;
    Record r = dialler.record(0);
    // Bytes are written raw and read through the accessor, so an error shared by setter and getter
    // cannot cancel out. 70 43 01 with the fourth byte still 0 reads as 0x14370, which is 82800.
    r.raw(DialRecord::TestTime)[0] = 0x70;
    r.raw(DialRecord::TestTime)[1] = 0x43;
    r.raw(DialRecord::TestTime)[2] = 0x01;
    EXPECT_EQ(r.number(DialRecord::TestTime), 82800u);

    Partn_Class areas;
    Record a = areas.record(1);
    // Message 5 begins 5 * 2 = 10 bytes into the field.
    a.raw(AreaRecord::PaMessages)[10] = 50;
    a.raw(AreaRecord::PaMessages)[11] = 4;
    EXPECT_EQ(a.pa(AreaRecord::PaMessages, 5), (PaMessage{50, 4}));
    // Output 1, column 1. The neighbouring column 0 has to stay off, which would fail if the
    // column were ignored.
    a.raw(AreaRecord::OutputControl)[16 + 1] = 1;
    EXPECT_TRUE(a.outputControl(AreaRecord::OutputControl, 1, 1));
    EXPECT_FALSE(a.outputControl(AreaRecord::OutputControl, 1, 0));
}

} // namespace
} // namespace kvt
