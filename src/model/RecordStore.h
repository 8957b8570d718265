#pragma once
// A store of fixed-size records held three times: the working copy the editors change, the
// saved copy that tells whether anything changed since the last load or save, and the
// defaults copy that the editors' Default buttons restore from.

#include "model/Print_Base.h"
#include "model/Record.h"
#include "model/RecordLayout.h"

#include <vector>

namespace kvt {

class RecordStore : public Print_Base {
public:
    explicit RecordStore(const RecordLayout& layout);

    const RecordLayout& layout() const { return *layout_; }
    size_t count() const { return layout_->recordCount; }

    Record record(size_t index) { return Record(slice(working_, index)); }
    ConstRecord record(size_t index) const { return ConstRecord(slice(working_, index)); }
    ConstRecord savedRecord(size_t index) const;
    ConstRecord defaultsRecord(size_t index) const;

    std::span<uint8_t> working() { return working_; }
    std::span<const uint8_t> working() const { return working_; }

    // Reads the working copy; refuses a stream too short for it and then changes nothing.
    void LoadFromStream(ByteReader& stream, uint16_t version) override;
    void SaveToStream(ByteWriter& stream, bool defaults) override;
    bool IsUnchanged() const override;
    void SetDefaults(bool factory) override;

    void RestoreRecordDefault(size_t index);
    // Copies the given fields of one record from the defaults copy (the times editor's Default).
    void restoreFieldsDefault(size_t index, std::span<const FieldDef* const> fields);

protected:
    // Writes the factory defaults of record `index` into `record`; fields the defaults keep
    // are left as they are.
    virtual void factoryDefault(Record record, size_t index) = 0;

private:
    std::span<uint8_t> slice(std::vector<uint8_t>& copy, size_t index)
    {
        return std::span<uint8_t>(copy).subspan(index * layout_->recordSize, layout_->recordSize);
    }
    std::span<const uint8_t> slice(const std::vector<uint8_t>& copy, size_t index) const
    {
        return std::span<const uint8_t>(copy).subspan(index * layout_->recordSize, layout_->recordSize);
    }

    const RecordLayout* layout_;
    std::vector<uint8_t> working_;
    std::vector<uint8_t> saved_;
    std::vector<uint8_t> defaults_;
};

} // namespace kvt
