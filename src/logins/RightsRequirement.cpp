/*
 * Tests a login against a list of rights and words the list, or the lacking part of it, for
 * messages.
 */
#include "logins/RightsRequirement.h"

#include <algorithm>
#include <iterator>

namespace kvt {

bool RightsRequirement::isMetBy(const OperatorLogin& login) const
{
    const auto held = [&](Right right) { return login.has(right); };
    // any_of is false for an empty list, so without this an empty "any" requirement could not be
    // met.
    if (rights_.empty())
        return true;
    return join_ == Join::Any ? std::any_of(rights_.begin(), rights_.end(), held)
                              : std::all_of(rights_.begin(), rights_.end(), held);
}

std::string RightsRequirement::describe(const std::vector<Right>& rights, Join join)
{
    std::string text;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        if (i > 0)
            text += join == Join::Any ? " or " : " and ";
        text += "right " + std::to_string(indexOf(rights[i])) + " \"" + rightCaption(indexOf(rights[i])) + "\"";
    }
    return text;
}

std::string RightsRequirement::describe() const { return describe(rights_, join_); }

std::string RightsRequirement::describeMissing(const OperatorLogin& login) const
{
    // Failing "any" means that none of the rights is held, so the whole list is what is missing.
    if (join_ == Join::Any)
        return isMetBy(login) ? std::string() : describe();
    std::vector<Right> missing;
    // For "0 and 2" and a login holding only 0, this leaves right 2.
    std::copy_if(rights_.begin(), rights_.end(), std::back_inserter(missing),
                 [&](Right right) { return !login.has(right); });
    return describe(missing, join_);
}

} // namespace kvt
