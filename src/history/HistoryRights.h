#pragma once
// Who may look at the site history and load a version from it: right 13 "View Configuration" or
// right 14 "Change Configuration", as for a configuration itself.

#include "logins/RightsRequirement.h"

namespace kvt {

inline RightsRequirement historyRights()
{
    return RightsRequirement::anyOf({Right::ViewConfiguration, Right::ChangeConfiguration});
}

} // namespace kvt
