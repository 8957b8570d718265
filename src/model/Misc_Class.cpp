#include "model/Misc_Class.h"

#include "util/ByteReader.h"
#include "util/ByteWriter.h"

#include <string_view>

namespace kvt {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Lines end in CR LF; a last line without one still counts, and nothing at all means no notes.
std::vector<std::string> splitNotes(std::span<const uint8_t> bytes)
{
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string> lines;
    while (!rest.empty()) {
        size_t end = rest.find(kLineEnd);
        if (end == std::string_view::npos) {
            lines.emplace_back(rest);
            break;
        }
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + kLineEnd.size());
    }
    return lines;
}

} // namespace

void Misc_Class::LoadFromStream(ByteReader& stream, uint16_t version)
{
    // Look ahead first, so that a short stream throws before the record or the notes change.
    ByteReader ahead = stream;
    ahead.take(layout().bytesPerCopy());
    std::vector<std::string> notes = splitNotes(ahead.rest());

    RecordStore::LoadFromStream(stream, version);
    stream.rest();
    notes_ = std::move(notes);
}

void Misc_Class::SaveToStream(ByteWriter& stream, bool defaults)
{
    RecordStore::SaveToStream(stream, defaults);
    for (const std::string& line : notes_) {
        stream.text(line);
        stream.text(kLineEnd);
    }
}

void Misc_Class::SetDefaults(bool factory)
{
    RecordStore::SetDefaults(factory);
    if (factory)
        notes_.clear();
}

void Misc_Class::factoryDefault(Record r, size_t)
{
    using namespace MiscRecord;

    // The two spare texts are emptied: only their length bytes are written, like any text.
    r.raw(ReservedText1)[0] = 0;
    r.raw(ReservedText2)[0] = 0;
    for (const FieldDef* f :
         {&InstallerDirectAccess, &AreaCShared, &TamperEol, &KeyswitchTamperEol, &Keyswitch1Edge, &Keyswitch2Edge})
        r.setFlag(*f, true);
    for (const FieldDef* f : {&MainsIgnore, &Output1Siren, &Output2Siren, &LedsOffIdle, &TampersIgnoredInExit,
                              &InstallerLockout, &RemoteOutputs})
        r.setFlag(*f, false);
    for (size_t i = 0; i < PaMessages.width / 2; ++i)
        r.setPa(PaMessages, {}, i);
    r.setNumber(ZoneScanCount, 6);
    r.setNumber(DuressDigit, 0);
    r.setNumber(RadioSupervisoryPeriod, 240);
    r.setNumber(ZoneActivationTimeout, 120);
}

} // namespace kvt
