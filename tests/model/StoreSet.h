#pragma once
// One instance of every record store, addressed by store class name, for table-driven tests.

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
#include "model/User_Class.h"
#include "model/Zone_Class.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvt::test {

struct StoreSet {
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

    std::array<RecordStore*, 12> all()
    {
        return {&users, &zones, &areas, &outputs, &keypads, &timeZones,
                &radios, &pendants, &numbers, &scenes, &dialler, &misc};
    }

    RecordStore& byName(std::string_view name)
    {
        for (RecordStore* s : all())
            if (s->layout().storeName == name)
                return *s;
        throw std::invalid_argument("no store " + std::string(name));
    }
};

} // namespace kvt::test
