#pragma once
// The miscellaneous options and the site notes. The notes follow the record at the end of the
// configuration stream; they are working state only: no saved or defaults copy, and the
// unchanged test ignores them (the notes editor marks the site as modified instead).

#include "model/MiscRecord.h"
#include "model/RecordStore.h"

#include <string>
#include <vector>

namespace kvt {

class Misc_Class : public RecordStore {
public:
    Misc_Class() : RecordStore(MiscRecord::kLayout) {}

    std::vector<std::string>& notes() { return notes_; }
    const std::vector<std::string>& notes() const { return notes_; }

    // Reads the record, then the notes up to the end of the stream. A stream too short for the
    // record changes nothing, notes included.
    void LoadFromStream(ByteReader& stream, uint16_t version) override;
    // Writes the record, then each notes line followed by CR LF.
    void SaveToStream(ByteWriter& stream, bool defaults) override;
    void SetDefaults(bool factory) override;

protected:
    void factoryDefault(Record record, size_t index) override;

private:
    std::vector<std::string> notes_;
};

} // namespace kvt
