#pragma once
// Which of the real-time monitor's actions an operator may take: the Override button with
// any of "Overrride Outputs", "Override Bypass" or "Arm/Disarm"; each group of selectors
// with its own right.

#include "logins/OperatorRights.h"

namespace kvt {

struct RealTimePermissions {
    bool override = false;
    bool areas = false;
    bool bypass = false;
    bool outputs = false;

    static RealTimePermissions of(const OperatorRights& rights);

    bool operator==(const RealTimePermissions&) const = default;
};

} // namespace kvt
