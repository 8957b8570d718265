/*
 * Fills a dial record with its factory values, writing through the field rows of DialRecord.
 * Scalars are set one field at a time and three array fields element by element. The scene and 4+2
 * values come from tables whose lengths are checked against the field widths at build time, so the
 * filling loops can take their bounds from the fields.
 */
#include "model/Dial_Class.h"

#include <cstdint>
#include <iterator>

namespace kvt {

namespace {

// Scenes per event, in the order of DialRecord::kEventSceneEvents: all scenario 1 except low battery.
constexpr uint8_t kDefaultEventScenes[] = {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The loop in factoryDefault runs to EventScenes.width, so a shorter table would be read past its
// end; this stops the build instead.
static_assert(std::size(kDefaultEventScenes) == DialRecord::EventScenes.width);

// 4+2 codes per event, in the order of DialRecord::kFourTwoCodeEvents.
constexpr uint8_t kDefaultFourTwoCodes[] = {0x86, 0x87, 0x81, 0x83, 0x82, 0x85, 0x94, 0x96, 0x95,
                                            0x97, 0x84, 0x88, 0x89, 0x90, 0x91, 0x92, 0x93};
static_assert(std::size(kDefaultFourTwoCodes) == DialRecord::FourTwoCodes.width);

// 23 * 3600 = 82800 seconds since midnight.
constexpr uint32_t kElevenPm = 23 * 3600;

} // namespace

// The index is left unnamed because the values do not depend on which record is being filled.
void Dial_Class::factoryDefault(Record r, size_t)
{
    using namespace DialRecord;

    r.setText(DialPrefix, "");
    r.setNumber(Mode, kModeDisabled);
    r.setFlag(FaxDefeat, true);
    r.setFlag(IgnoreLineFail, false);
    r.setNumber(KeypadListen, 0x7F);
    r.setNumber(Output1Listen, 0);
    r.setNumber(ModemProtocol, kProtocolAutoDetect);
    for (const FieldDef* f :
         {&SendDuress, &SendMainsFail, &SendBatteryLow, &SendRadioBattery, &SendSystemTamper, &SendLineFail,
          &SendSuperviseFail, &SendActivityFail, &SendKeypadPanic, &SendKeypadFire, &SendKeypadMedical})
        r.setFlag(*f, true);
    r.setFlag(Send24HourVoice, false);
    for (size_t i = 0; i < EventScenes.width; ++i)
        r.setElement(EventScenes, i, kDefaultEventScenes[i]);
    r.setNumber(AutoAnswerRings, 25);
    r.setNumber(OutputDtmf, 0);
    r.setNumber(MicDtmf, 0);
    // Contact ID event codes: 120 for panic, 110 for fire, 100 for medical.
    r.setNumber(PanicCid, 120);
    r.setNumber(FireCid, 110);
    r.setNumber(MedicalCid, 100);
    for (const FieldDef* f : {&PanicVoice, &FireVoice, &MedicalVoice, &MainsVoice, &BatteryVoice})
        r.setNumber(*f, 0);
    // Every day is set to 1, which together with TestTime gives 23:00 daily.
    for (size_t day = 0; day < TestDays.width; ++day)
        r.setElement(TestDays, day, 1);
    r.setNumber(TestTime, kElevenPm);
    for (size_t i = 0; i < FourTwoCodes.width; ++i)
        r.setElement(FourTwoCodes, i, kDefaultFourTwoCodes[i]);
    r.setNumber(MainsFailDelay, 600);
    r.setNumber(DialHoldoff, 0);
}

} // namespace kvt
