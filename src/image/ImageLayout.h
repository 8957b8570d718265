#pragma once
// Where everything sits in the panel's 1797-byte memory image. Offsets count from the start
// of the image; u16 values are little-endian and may sit at odd offsets.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kvt::image {

inline constexpr size_t kLength = 1797;

struct Block {
    size_t offset;
    size_t length;
};
inline constexpr std::array<Block, 5> kBlocks{{{0, 353}, {353, 583}, {936, 459}, {1395, 312}, {1707, 90}}};
static_assert(kBlocks[4].offset + kBlocks[4].length == kLength);

// Block 1: times, outputs, miscellaneous options, keypads, areas, zone options, time zones.
inline constexpr size_t kZoneEntryDelay = 0;          // 16 x u16, seconds
inline constexpr size_t kAreaExitDelay = 32;          // 3 x u16, x10
inline constexpr size_t kOutputResetTime = 38;        // 8 x u16, x10
inline constexpr size_t kOutputOnDelay = 54;          // 8 x u16, x10
inline constexpr size_t kOutputPulseTime = 70;        // 8 x u16, x10
inline constexpr size_t kAreaTwoTriggerTime = 86;     // 3 x u16, x10
inline constexpr size_t kAreaOtlTime = 92;            // 3 x u16, x10
inline constexpr size_t kAreaStayEntryDelay = 98;     // 3 x u16, seconds
inline constexpr size_t kAreaDayZoneKeypadTime = 104; // 3 x u16, x10
inline constexpr size_t kAreaDayZoneOutputTime = 110; // 3 x u16, x10
inline constexpr size_t kDialMainsFailDelay = 116;    // u16, x10
inline constexpr size_t kDialHoldoff = 118;           // u16, x10
inline constexpr size_t kMiscRadioSupervisoryPeriod = 120;
inline constexpr size_t kMiscZoneActivationTimeout = 121;
inline constexpr size_t kOutputEntries = 122; // 8 x 5 bytes
inline constexpr size_t kOutputEntrySize = 5;
inline constexpr size_t kMiscZoneScanCount = 162;
inline constexpr size_t kMiscFlags1 = 163;
inline constexpr size_t kMiscFlags2 = 164;
inline constexpr size_t kMiscDuressDigit = 165;
inline constexpr size_t kKeypadOptions = 166; // 29 bit sets over keypads
inline constexpr size_t kKeypadOptionCount = 29;
inline constexpr size_t kAreaEntries = 195; // 3 x 22 bytes
inline constexpr size_t kAreaEntrySize = 22;
inline constexpr size_t kZoneHasSource = 261;   // bit set over zones 9 to 16
inline constexpr size_t kZoneEolResistor = 262; // bit set over zones 1 to 8
inline constexpr size_t kZoneVibration = 263;   // zones 1 to 8, one byte each
inline constexpr size_t kZoneOptionsLow = 271;  // 21 bytes for zones 1 to 8
inline constexpr size_t kZoneOptionsHigh = 292; // 21 bytes for zones 9 to 16
inline constexpr size_t kZoneOptionBytes = 21;
inline constexpr size_t kTimeZoneEntries = 313; // 8 x 5 bytes
inline constexpr size_t kTimeZoneEntrySize = 5;

// Zone option bytes, per group of eight zones.
inline constexpr size_t kZoneOptAreaBit0 = 0;
inline constexpr size_t kZoneOptAreaBit1 = 1;
inline constexpr size_t kZoneOptSourceNO = 2;
inline constexpr size_t kZoneOptSourceRadio = 3;
inline constexpr size_t kZoneOptFlags = 4; // 17 flags, ActiveInStay to SoakTest
inline constexpr size_t kZoneOptFlagCount = 17;

// Area entry bytes.
inline constexpr size_t kAreaEntryControlLow = 0;  // 8 bytes, one per output
inline constexpr size_t kAreaEntryControlHigh = 8; // 8 bytes, one per output
inline constexpr size_t kAreaEntryArmKeyKeypads = 16;
inline constexpr size_t kAreaEntryStayKeyKeypads = 17;
inline constexpr size_t kAreaEntryTimeZoneMask = 18;
inline constexpr size_t kAreaEntryFlags = 19; // 3 bytes, 24 flags ArmOnlySealed to ReportStayAlarms

// Block 2: phone numbers, dialler, scenes, contact-ID codes, scenarios, 4+2 codes.
inline constexpr size_t kNumberMode = 353;   // 6 bytes
inline constexpr size_t kDialPrefix = 359;   // 16 dial digits
inline constexpr size_t kNumberDigits = 375; // 6 x 16 dial digits
inline constexpr size_t kDialDigitsLength = 16;
inline constexpr size_t kNumberFlags = 471;      // 6 bytes
inline constexpr size_t kZoneAlarmScene = 477;   // 16 bytes
inline constexpr size_t kZoneBypassScene = 493;  // 16 bytes
inline constexpr size_t kZoneTamperScene = 509;  // 16 bytes
inline constexpr size_t kAreaCallScenario = 525; // 3 bytes
inline constexpr size_t kDialEventScenes = 528;  // 15 bytes
inline constexpr size_t kDialModeByte = 543;
inline constexpr size_t kAreaNotify = 544; // 3 bytes
inline constexpr size_t kDialAutoAnswerRings = 547;
inline constexpr size_t kAreaDtmfAccessCode = 548; // 3 x u16
inline constexpr size_t kDialOutputDtmf = 554;
inline constexpr size_t kDialMicDtmf = 556;
inline constexpr size_t kAreaAccountCode = 558; // 3 x 4 code digits
inline constexpr size_t kAccountCodeDigits = 4;
inline constexpr size_t kDialCidCodes = 570;  // PanicCid, FireCid, MedicalCid
inline constexpr size_t kZoneAlarmCid = 576;  // 16 x u16
inline constexpr size_t kZoneTamperCid = 608; // 16 x u16
inline constexpr size_t kDialTestDays = 640;
inline constexpr size_t kDialTestTime = 641; // u16 minutes
inline constexpr size_t kDialKeypadListen = 643;
inline constexpr size_t kDialOutput1Listen = 644;
inline constexpr size_t kDialSendFlags1 = 645;    // SendDuress to SendActivityFail
inline constexpr size_t kDialSendFlags2 = 646;    // SendKeypadPanic to Send24HourVoice
inline constexpr size_t kSceneInstructions = 647; // 4 x 16 decimal digits
inline constexpr size_t kSceneInstructionsLength = 16;
inline constexpr size_t kSceneRetries = 711;     // 4 bytes
inline constexpr size_t kDialFourTwoCodes = 715; // 17 panel code bytes
inline constexpr size_t kZoneFourTwoCodes = 732; // 4 x 16 panel code bytes
inline constexpr size_t kUserFourTwoArm = 796;   // 50 bytes
inline constexpr size_t kUserFourTwoDisarm = 846;
inline constexpr size_t kPendantFourTwoArm = 896; // 20 bytes
inline constexpr size_t kPendantFourTwoDisarm = 916;

// The dialler's seventeen 4+2 codes at 715 to 731, as offsets into its FourTwoCodes field.
inline constexpr std::array<uint8_t, 17> kDialFourTwoOrder{0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 14, 12, 15, 13, 16, 10, 5};

// Dialler mode byte bits.
inline constexpr uint8_t kDialEnabled = 1 << 0;
inline constexpr uint8_t kDialFaxDefeat = 1 << 1;
inline constexpr uint8_t kDialIgnoreLineFail = 1 << 2;
inline constexpr uint8_t kDialDecadic = 1 << 3;
inline constexpr uint8_t kDialReverseDecadic = 1 << 4;
inline constexpr uint8_t kDialLongDtmf = 1 << 5;
inline constexpr uint8_t kDialAutoDetect = 1 << 6;
inline constexpr uint8_t kDialCcittV21 = 1 << 7;

// Block 3: 51 user slots of 9 bytes.
inline constexpr size_t kUserSlots = 936;
inline constexpr size_t kUserSlotSize = 9;
inline constexpr size_t kUserSlotCount = 51;
inline constexpr size_t kUserSlotCodeDigits = 6;
inline constexpr size_t kUserSlotFlags1 = 6;
inline constexpr size_t kUserSlotFlags2 = 7;
inline constexpr size_t kUserSlotTimeZoneMask = 8;

// Block 4: radio devices and pendants.
inline constexpr size_t kRadioEntries = 1395; // 16 x 7
inline constexpr size_t kRadioEntrySize = 7;
inline constexpr size_t kPendantEntries = 1507; // 20 x 10
inline constexpr size_t kPendantEntrySize = 10;
inline constexpr size_t kDeviceCodeLength = 5; // code, then Flags, then type
inline constexpr size_t kPendantFlags1 = 7;
inline constexpr size_t kPendantFlags2 = 8;
inline constexpr size_t kPendantOutputMask = 9;

// Block 5: voice messages, PA messages, status message numbers.
inline constexpr size_t kOutputStatusMessage = 1707; // 8 bytes
inline constexpr size_t kDialVoiceEmergency = 1715;  // PanicVoice, FireVoice, MedicalVoice
inline constexpr size_t kAreaStatusMessage = 1718;   // 3 bytes
inline constexpr size_t kZoneVoiceMessage = 1721;    // 16 bytes
inline constexpr size_t kDialVoicePower = 1737;      // MainsVoice, BatteryVoice
inline constexpr size_t kOutputOnMessage = 1739;     // 8 packed PA bytes
inline constexpr size_t kOutputOffMessage = 1747;    // 8 packed PA bytes
inline constexpr size_t kAreaPaMessages = 1755;      // byte 1755 + 3i + a
inline constexpr size_t kZonePaMessage = 1773;       // 16 packed PA bytes
inline constexpr size_t kMiscPaMessages = 1789;      // 8 packed PA bytes

static_assert(kBlocks[1].offset == kNumberMode && kBlocks[2].offset == kUserSlots &&
              kBlocks[3].offset == kRadioEntries && kBlocks[4].offset == kOutputStatusMessage);
static_assert(kUserSlots + kUserSlotCount * kUserSlotSize == kRadioEntries);
static_assert(kPendantFourTwoDisarm + 20 == kUserSlots);
static_assert(kMiscPaMessages + 8 == kLength);

} // namespace kvt::image
