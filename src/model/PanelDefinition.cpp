/*
 * Runs whole-panel operations by walking a table of pointers to the twelve member stores. The
 * table order is the byte order of the stream, so loading and saving both go through it. The times
 * member is copied with the object but is not in the table, so loads, saves, defaults and change
 * checks pass it by.
 */
#include "model/PanelDefinition.h"

#include "util/ByteReader.h"
#include "util/FormatError.h"

namespace kvt {

PanelDefinition::PanelDefinition() : stores_(makeTable()) {}

// The pointer table is rebuilt rather than copied, since the other object's table points into that
// object's own stores.
PanelDefinition::PanelDefinition(const PanelDefinition& other)
    : users(other.users), zones(other.zones), areas(other.areas), outputs(other.outputs), keypads(other.keypads),
      timeZones(other.timeZones), radios(other.radios), pendants(other.pendants), numbers(other.numbers),
      scenes(other.scenes), dialler(other.dialler), misc(other.misc), times(other.times), stores_(makeTable())
{
}

// Leaves stores_ alone: its pointers already aim at this object's members, whose addresses do not
// change. A store added to the class must be added here and in the copy constructor too.
PanelDefinition& PanelDefinition::operator=(const PanelDefinition& other)
{
    users = other.users;
    zones = other.zones;
    areas = other.areas;
    outputs = other.outputs;
    keypads = other.keypads;
    timeZones = other.timeZones;
    radios = other.radios;
    pendants = other.pendants;
    numbers = other.numbers;
    scenes = other.scenes;
    dialler = other.dialler;
    misc = other.misc;
    times = other.times;
    return *this;
}

std::array<RecordStore*, PanelDefinition::kStoreCount> PanelDefinition::makeTable()
{
    return {&users,  &zones,    &areas,   &outputs, &keypads, &timeZones,
            &radios, &pendants, &numbers, &scenes,  &dialler, &misc};
}

std::array<const RecordStore*, PanelDefinition::kStoreCount> PanelDefinition::stores() const
{
    std::array<const RecordStore*, kStoreCount> table{};
    for (size_t i = 0; i < kStoreCount; ++i)
        table[i] = stores_[i];
    return table;
}

// Compares the name exactly with each layout's store name and returns null when none matches.
RecordStore* PanelDefinition::findStore(std::string_view storeName)
{
    for (RecordStore* s : stores_)
        if (s->layout().storeName == storeName)
            return s;
    return nullptr;
}

const RecordStore* PanelDefinition::findStore(std::string_view storeName) const
{
    // The cast only reuses the search above, which changes nothing; the result goes out as const
    // again.
    return const_cast<PanelDefinition*>(this)->findStore(storeName);
}

void PanelDefinition::LoadAll(ByteReader& stream, uint16_t version)
{
    // Each store takes its bytes whole; checking the total first keeps a short stream from
    // leaving some stores loaded and others not.
    if (stream.remaining() < kStreamRecordBytes)
        throw FormatError("the configuration ends inside its records");
    for (RecordStore* s : stores_)
        s->LoadFromStream(stream, version);
}

void PanelDefinition::SaveAll(ByteWriter& stream, bool defaults)
{
    for (RecordStore* s : stores_)
        s->SaveToStream(stream, defaults);
}

void PanelDefinition::SetAllDefaults(bool factory)
{
    for (RecordStore* s : stores_)
        s->SetDefaults(factory);
}

bool PanelDefinition::AllUnchanged() const
{
    for (const RecordStore* s : stores())
        if (!s->IsUnchanged())
            return false;
    return true;
}

// The saved copies stay as they are, so AllUnchanged may turn false afterwards.
void PanelDefinition::restoreTimeDefaults()
{
    for (RecordStore* s : stores_) {
        auto fields = Time_Class::timeFieldsOf(*s);
        for (size_t i = 0; i < s->count(); ++i)
            s->restoreFieldsDefault(i, fields);
    }
}

} // namespace kvt
