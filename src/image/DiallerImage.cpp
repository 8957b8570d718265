/*
 * Converts the single dialler record to and from the panel's memory image. Fields that are plain
 * bytes, words or tenfold times are listed in Place tables, which both directions loop over, so a
 * row added there is both encoded and decoded. The dialling mode, modem protocol and two line
 * options share one byte, which encodeModeByte and decodeModeByte handle. The prefix, flag runs,
 * test time and 4+2 codes are converted one by one.
 */
#include "image/FlagRun.h"
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"
#include "util/LittleEndian.h"

namespace kvt::image {
namespace {

namespace D = DialRecord;

constexpr unsigned kSendFlags1 = 8; // SendDuress to SendActivityFail
constexpr unsigned kSendFlags2 = 4; // SendKeypadPanic to Send24HourVoice
constexpr unsigned kTestDayCount = 7;

// A field and the image offset it goes to.
struct Place {
    const FieldDef* field;
    size_t offset;
};
// Two bytes each in the image, which is why the emergency codes step by 2 here and the voice bytes
// below step by 1.
constexpr Place kWords[] = {
    {&D::OutputDtmf, kDialOutputDtmf}, {&D::MicDtmf, kDialMicDtmf},         {&D::PanicCid, kDialCidCodes},
    {&D::FireCid, kDialCidCodes + 2},  {&D::MedicalCid, kDialCidCodes + 4},
};
constexpr Place kBytes[] = {
    {&D::KeypadListen, kDialKeypadListen},       {&D::Output1Listen, kDialOutput1Listen},
    {&D::AutoAnswerRings, kDialAutoAnswerRings}, {&D::PanicVoice, kDialVoiceEmergency},
    {&D::FireVoice, kDialVoiceEmergency + 1},    {&D::MedicalVoice, kDialVoiceEmergency + 2},
    {&D::MainsVoice, kDialVoicePower},           {&D::BatteryVoice, kDialVoicePower + 1},
};
constexpr Place kTenfoldTimes[] = {{&D::MainsFailDelay, kDialMainsFailDelay}, {&D::DialHoldoff, kDialHoldoff}};

// The numbers the record stores, not bits of the image; the two mode byte functions translate
// between them.
enum DialMode : uint32_t { kDisabled = 0, kDtmf = 1, kDecadic = 2, kReverseDecadic = 3, kLongDtmf = 4 };
enum Protocol : uint32_t { kBell103 = 0, kCcittV21 = 1, kAutoDetect = 2 };

// Starts as enabled tone dialling, which has no bit of its own. The mode switch must come first:
// its disabled case clears the whole byte, and the options added afterwards are kept even for a
// disabled dialler.
uint8_t encodeModeByte(ConstRecord r)
{
    uint8_t bits = kDialEnabled;
    switch (r.number(D::Mode)) {
    case kDisabled: bits = 0; break;
    case kDecadic: bits |= kDialDecadic; break;
    case kReverseDecadic: bits |= kDialReverseDecadic; break;
    case kLongDtmf: bits |= kDialLongDtmf; break;
    default: break; // tone dialling, and anything the editors would not store
    }
    if (r.flag(D::FaxDefeat))
        bits |= kDialFaxDefeat;
    if (r.flag(D::IgnoreLineFail))
        bits |= kDialIgnoreLineFail;
    // Bell 103 is stored as neither protocol bit set, so it falls to the default.
    switch (r.number(D::ModemProtocol)) {
    case kCcittV21: bits |= kDialCcittV21; break;
    case kAutoDetect: bits |= kDialAutoDetect; break;
    default: break;
    }
    return bits;
}

// Any byte gives a valid mode. A clear enabled bit outweighs the dialling bits; if several of
// those are set, long DTMF wins, then reverse decadic, then decadic, and none means DTMF.
void decodeModeByte(uint8_t bits, Record r)
{
    uint32_t mode = kDtmf;
    if (!(bits & kDialEnabled))
        mode = kDisabled;
    else if (bits & kDialLongDtmf)
        mode = kLongDtmf;
    else if (bits & kDialReverseDecadic)
        mode = kReverseDecadic;
    else if (bits & kDialDecadic)
        mode = kDecadic;
    r.setNumber(D::Mode, mode);
    // Auto-detect is tested first, so it wins if both protocol bits are set.
    r.setNumber(D::ModemProtocol, (bits & kDialAutoDetect) ? kAutoDetect
                                  : (bits & kDialCcittV21) ? kCcittV21
                                                           : kBell103);
    r.setFlag(D::FaxDefeat, bits & kDialFaxDefeat);
    r.setFlag(D::IgnoreLineFail, bits & kDialIgnoreLineFail);
}

} // namespace

void encodeDialler(const Dial_Class& dialler, Image out)
{
    // The dialler has one set of settings, so only record 0 is used.
    ConstRecord r = dialler.record(0);
    writeDialDigits(out.subspan(kDialPrefix, kDialDigitsLength), r.text(D::DialPrefix));
    out[kDialModeByte] = encodeModeByte(r);
    out[kDialSendFlags1] = packFlags(r, D::SendDuress, kSendFlags1);
    out[kDialSendFlags2] = packFlags(r, D::SendKeypadPanic, kSendFlags2);
    for (const Place& p : kBytes)
        out[p.offset] = static_cast<uint8_t>(r.number(*p.field));
    for (const Place& p : kWords)
        writeU16(out, p.offset, static_cast<uint16_t>(r.number(*p.field)));
    for (const Place& p : kTenfoldTimes)
        writeU16(out, p.offset, toTenths(r.number(*p.field)));
    for (size_t i = 0; i < D::EventScenes.width; ++i)
        out[kDialEventScenes + i] = r.element(D::EventScenes, i);
    out[kDialTestDays] = packFlags(r, D::TestDays, kTestDayCount);
    // The image has no seconds: 08:30:45 is 30645 in the record and is stored as 510 minutes.
    writeU16(out, kDialTestTime, secondsToMinutes(r.number(D::TestTime)));
    // The panel keeps these codes in another order: image position i holds record element
    // kDialFourTwoOrder[i].
    for (size_t i = 0; i < kDialFourTwoOrder.size(); ++i)
        out[kDialFourTwoCodes + i] = fourTwoToCodeByte(r.element(D::FourTwoCodes, kDialFourTwoOrder[i]));
}

void decodeDialler(ConstImage in, Dial_Class& dialler)
{
    Record r = dialler.record(0);
    r.setText(D::DialPrefix, readDialDigits(in.subspan(kDialPrefix, kDialDigitsLength)));
    decodeModeByte(in[kDialModeByte], r);
    unpackFlags(r, D::SendDuress, kSendFlags1, in[kDialSendFlags1]);
    unpackFlags(r, D::SendKeypadPanic, kSendFlags2, in[kDialSendFlags2]);
    for (const Place& p : kBytes)
        r.setNumber(*p.field, in[p.offset]);
    for (const Place& p : kWords)
        r.setNumber(*p.field, readU16(in, p.offset));
    for (const Place& p : kTenfoldTimes)
        r.setNumber(*p.field, fromTenths(readU16(in, p.offset)));
    for (size_t i = 0; i < D::EventScenes.width; ++i)
        r.setElement(D::EventScenes, i, in[kDialEventScenes + i]);
    // Seven flags use bits 0 to 6; bit 7 is ignored.
    unpackFlags(r, D::TestDays, kTestDayCount, in[kDialTestDays]);
    // Seconds come back as 0, so 510 minutes gives 30600, which is 08:30:00.
    r.setNumber(D::TestTime, minutesToSeconds(readU16(in, kDialTestTime), 0));
    // The table is again applied to the record's side, which reverses the encoder's reordering
    // without a second table.
    for (size_t i = 0; i < kDialFourTwoOrder.size(); ++i)
        r.setElement(D::FourTwoCodes, kDialFourTwoOrder[i], codeByteToFourTwo(in[kDialFourTwoCodes + i]));
}

} // namespace kvt::image
