/*
 * Converts zones between their records and the image. Most yes/no settings are stored crosswise,
 * one byte per option with one bit per zone, in separate groups for zones 1 to 8 and 9 to 16;
 * numbers and codes lie in tables indexed by zone. Source and area have no byte of their own:
 * encode expresses them as bit combinations, and decode works them out again in a fixed order of
 * precedence.
 */
#include "image/ImageCodecs.h"
#include "image/ImageCodes.h"
#include "util/LittleEndian.h"

namespace kvt::image {
namespace {

namespace Z = ZoneRecord;

constexpr size_t kZonesPerGroup = 8;

// Zone indexes start at 0: index 10 belongs to the high group at 292 and has bit 2, mask 4, there.
size_t optionGroup(size_t zone) { return zone < kZonesPerGroup ? kZoneOptionsLow : kZoneOptionsHigh; }
uint8_t zoneBit(size_t zone) { return static_cast<uint8_t>(1u << (zone % kZonesPerGroup)); }

// The four 4+2 codes of a zone: 16 activation codes, then 16 restore, bypass, unbypass.
constexpr const FieldDef* kFourTwoFields[] = {&Z::FourTwoActivation, &Z::FourTwoRestore, &Z::FourTwoBypass,
                                              &Z::FourTwoUnbypass};

} // namespace

void encodeZones(const Zone_Class& zones, Image out)
{
    for (size_t z = 0; z < zones.count(); ++z) {
        ConstRecord r = zones.record(z);
        const uint8_t m = zoneBit(z);
        const size_t g = optionGroup(z);

        writeU16(out, kZoneEntryDelay + 2 * z, static_cast<uint16_t>(r.number(Z::EntryDelay)));
        // The two halves differ: only zones 1 to 8 have an end-of-line resistor bit, and only
        // zones 9 to 16 have a bit saying that a source is present.
        if (z < kZonesPerGroup) {
            if (r.flag(Z::EolResistor))
                out[kZoneEolResistor] |= m;
        } else if (r.number(Z::Source) != Z::kSourceUnused) {
            out[kZoneHasSource] |= m;
        }

        // A normally closed source sets no bit, as it is what decode assumes when nothing else is
        // marked. A vibration source is marked by its setting byte alone, so the setting must be
        // above 0 to be recognised again.
        switch (r.number(Z::Source)) {
        case Z::kSourceNO: out[g + kZoneOptSourceNO] |= m; break;
        case Z::kSourceRadio: out[g + kZoneOptSourceRadio] |= m; break;
        case Z::kSourceVib:
            if (z < kZonesPerGroup)
                out[kZoneVibration + z] = static_cast<uint8_t>(r.number(Z::VibrationSetting));
            break;
        default: break;
        }

        // The two bits together hold area + 1: area 0 gives 01, area 1 gives 10 and area 2 gives
        // 11.
        switch (r.number(Z::Area)) {
        case 0: out[g + kZoneOptAreaBit0] |= m; break;
        case 1: out[g + kZoneOptAreaBit1] |= m; break;
        case 2:
            out[g + kZoneOptAreaBit0] |= m;
            out[g + kZoneOptAreaBit1] |= m;
            break;
        default: break;
        }

        // Flag 3 of zone index 10 lands in byte 292 + 4 + 3 = 299, bit 2.
        for (size_t i = 0; i < kZoneOptFlagCount; ++i)
            if (r.bytes()[Z::ActiveInStay.offset + i] != 0)
                out[g + kZoneOptFlags + i] |= m;

        out[kZoneAlarmScene + z] = static_cast<uint8_t>(r.number(Z::AlarmScene));
        out[kZoneBypassScene + z] = static_cast<uint8_t>(r.number(Z::BypassScene));
        out[kZoneTamperScene + z] = static_cast<uint8_t>(r.number(Z::TamperScene));
        writeU16(out, kZoneAlarmCid + 2 * z, static_cast<uint16_t>(r.number(Z::AlarmCidCode)));
        writeU16(out, kZoneTamperCid + 2 * z, static_cast<uint16_t>(r.number(Z::TamperCidCode)));
        out[kZoneVoiceMessage + z] = static_cast<uint8_t>(r.number(Z::VoiceMessage));
        out[kZonePaMessage + z] = packPa(r.pa(Z::PaMessage));
        // The four code tables follow one another, so the zone count is the stride and must be 16
        // to match the layout. The restore code of zone index 5 is at 732 + 16 + 5 = 753.
        for (size_t c = 0; c < std::size(kFourTwoFields); ++c)
            out[kZoneFourTwoCodes + c * zones.count() + z] =
                fourTwoToCodeByte(static_cast<uint8_t>(r.number(*kFourTwoFields[c])));
    }
}

void decodeZones(ConstImage in, Zone_Class& zones)
{
    for (size_t z = 0; z < zones.count(); ++z) {
        Record r = zones.record(z);
        const uint8_t m = zoneBit(z);
        const size_t g = optionGroup(z);

        r.setNumber(Z::EntryDelay, readU16(in, kZoneEntryDelay + 2 * z));
        const bool low = z < kZonesPerGroup;
        // Zones 9 to 16 have no vibration byte; index 8 would read 271, the first option byte. The
        // setting is stored before the source is chosen because that choice reads it back.
        r.setNumber(Z::VibrationSetting, low ? in[kZoneVibration + z] : 0);
        r.setFlag(Z::EolResistor, low && (in[kZoneEolResistor] & m) != 0);

        // If several marks are present, vibration wins over radio and radio over normally open.
        uint8_t source = Z::kSourceNC;
        if (r.number(Z::VibrationSetting) > 0)
            source = Z::kSourceVib;
        else if (in[g + kZoneOptSourceRadio] & m)
            source = Z::kSourceRadio;
        else if (in[g + kZoneOptSourceNO] & m)
            source = Z::kSourceNO;
        // Comes after the choice above so that a clear bit overrides it, even when a radio or
        // normally open bit is set.
        if (!low && (in[kZoneHasSource] & m) == 0)
            source = Z::kSourceUnused;
        r.setNumber(Z::Source, source);

        // With the high bit clear the area is 0 whether or not the low bit is set.
        uint8_t area = 0;
        if (in[g + kZoneOptAreaBit1] & m)
            area = (in[g + kZoneOptAreaBit0] & m) ? 2 : 1;
        r.setNumber(Z::Area, area);

        for (size_t i = 0; i < kZoneOptFlagCount; ++i)
            r.bytes()[Z::ActiveInStay.offset + i] = (in[g + kZoneOptFlags + i] & m) != 0;

        r.setNumber(Z::AlarmScene, in[kZoneAlarmScene + z]);
        r.setNumber(Z::BypassScene, in[kZoneBypassScene + z]);
        r.setNumber(Z::TamperScene, in[kZoneTamperScene + z]);
        r.setNumber(Z::AlarmCidCode, readU16(in, kZoneAlarmCid + 2 * z));
        r.setNumber(Z::TamperCidCode, readU16(in, kZoneTamperCid + 2 * z));
        r.setNumber(Z::VoiceMessage, in[kZoneVoiceMessage + z]);
        r.setPa(Z::PaMessage, unpackPa(in[kZonePaMessage + z]));
        for (size_t c = 0; c < std::size(kFourTwoFields); ++c)
            r.setNumber(*kFourTwoFields[c], codeByteToFourTwo(in[kZoneFourTwoCodes + c * zones.count() + z]));
    }
}

} // namespace kvt::image
