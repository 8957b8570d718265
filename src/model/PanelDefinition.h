#pragma once
// One site's panel programming: the twelve category stores in stream order, and the
// print-only times store.

#include "model/Dial_Class.h"
#include "model/Kbd_Class.h"
#include "model/Misc_Class.h"
#include "model/Numb_Class.h"
#include "model/Output_Class.h"
#include "model/Partn_Class.h"
#include "model/Pend_Class.h"
#include "model/Radio_Class.h"
#include "model/Scene_Class.h"
#include "model/TZone_Class.h"
#include "model/Time_Class.h"
#include "model/User_Class.h"
#include "model/Zone_Class.h"

#include <array>
#include <string_view>

namespace kvt {

class ByteReader;
class ByteWriter;

class PanelDefinition {
public:
    static constexpr size_t kStoreCount = 12;
    // The twelve record arrays together, one copy each.
    static constexpr size_t kStreamRecordBytes = 18596;

    PanelDefinition();
    PanelDefinition(const PanelDefinition& other);
    PanelDefinition& operator=(const PanelDefinition& other);

    User_Class users;
    Zone_Class zones;
    Partn_Class areas;
    Output_Class outputs;
    Kbd_Class keypads;
    TZone_Class timeZones;
    Radio_Class radios;
    Pend_Class pendants;
    Numb_Class numbers;
    Scene_Class scenes;
    Dial_Class dialler;
    Misc_Class misc;
    Time_Class times;

    // The stores in stream order (Time_Class is not among them).
    const std::array<RecordStore*, kStoreCount>& stores() { return stores_; }
    std::array<const RecordStore*, kStoreCount> stores() const;
    RecordStore* findStore(std::string_view storeName);
    const RecordStore* findStore(std::string_view storeName) const;

    // Reads all stores and the notes; a stream too short for the records changes nothing.
    void LoadAll(ByteReader& stream, uint16_t version);
    void SaveAll(ByteWriter& stream, bool defaults);
    void SetAllDefaults(bool factory);
    bool AllUnchanged() const;

    // The times editor's Default: only the time fields come back from the defaults copies.
    void restoreTimeDefaults();

private:
    std::array<RecordStore*, kStoreCount> makeTable();

    std::array<RecordStore*, kStoreCount> stores_;
};

} // namespace kvt
