/*
 * Copies whole buffers or single slices between the working, saved and defaults copies, which have
 * the same size and start out zeroed and equal. Loading and saving both end by making the saved
 * copy equal to the working one, which resets the change test.
 */
#include "model/RecordStore.h"

#include "util/ByteReader.h"
#include "util/ByteWriter.h"

#include <algorithm>

namespace kvt {

RecordStore::RecordStore(const RecordLayout& layout)
    : layout_(&layout), working_(layout.bytesPerCopy()), saved_(layout.bytesPerCopy()), defaults_(layout.bytesPerCopy())
{
}

ConstRecord RecordStore::savedRecord(size_t index) const { return ConstRecord(slice(saved_, index)); }
ConstRecord RecordStore::defaultsRecord(size_t index) const { return ConstRecord(slice(defaults_, index)); }

void RecordStore::LoadFromStream(ByteReader& stream, uint16_t)
{
    // The bytes are taken before anything is written, so an exception here leaves the copies as
    // they were.
    auto bytes = stream.take(working_.size());
    std::copy(bytes.begin(), bytes.end(), working_.begin());
    saved_ = working_;
}

void RecordStore::SaveToStream(ByteWriter& stream, bool defaults)
{
    stream.bytes(working_);
    saved_ = working_;
    if (defaults)
        defaults_ = working_;
}

bool RecordStore::IsUnchanged() const { return working_ == saved_; }

// With factory false only the defaults copy changes: the current working values become the
// defaults, and unsaved edits still count as changes.
void RecordStore::SetDefaults(bool factory)
{
    if (factory) {
        for (size_t i = 0; i < count(); ++i)
            factoryDefault(record(i), i);
        saved_ = working_;
    }
    defaults_ = working_;
}

// The saved copy is not touched, so a restored record can count as changed.
void RecordStore::RestoreRecordDefault(size_t index)
{
    auto from = slice(defaults_, index);
    std::copy(from.begin(), from.end(), slice(working_, index).begin());
}

void RecordStore::restoreFieldsDefault(size_t index, std::span<const FieldDef* const> fields)
{
    auto from = slice(defaults_, index);
    auto to = slice(working_, index);
    for (const FieldDef* f : fields)
        std::copy_n(from.begin() + f->offset, f->width, to.begin() + f->offset);
}

} // namespace kvt
