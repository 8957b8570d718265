#pragma once
// The common operations of every category store, in the order the whole-site operations
// call them. The version word is passed on for future layouts; only one exists.

#include <cstdint>

namespace kvt {

class ByteReader;
class ByteWriter;

class Print_Base {
public:
    virtual ~Print_Base() = default;

    virtual void LoadFromStream(ByteReader& stream, uint16_t version) = 0;
    virtual void SaveToStream(ByteWriter& stream, bool defaults) = 0;
    virtual bool IsUnchanged() const = 0;
    virtual void SetDefaults(bool factory) = 0;
};

} // namespace kvt
