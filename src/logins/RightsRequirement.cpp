#include "logins/RightsRequirement.h"

#include <algorithm>

namespace kvt {

bool RightsRequirement::isMetBy(const OperatorLogin& login) const
{
    const auto held = [&](Right right) { return login.has(right); };
    if (rights_.empty())
        return true;
    return join_ == Join::Any ? std::any_of(rights_.begin(), rights_.end(), held)
                              : std::all_of(rights_.begin(), rights_.end(), held);
}

std::string RightsRequirement::describe() const
{
    std::string text;
    for (std::size_t i = 0; i < rights_.size(); ++i) {
        if (i > 0)
            text += join_ == Join::Any ? " or " : " and ";
        text += "right " + std::to_string(indexOf(rights_[i])) + " \"" + rightCaption(indexOf(rights_[i])) + "\"";
    }
    return text;
}

} // namespace kvt
