#pragma once
// The rights a command needs: any one of a list ("1 or 14") or all of them ("0 and 2"). An empty
// requirement needs a login and no right.

#include "logins/OperatorLogin.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kvt {

class RightsRequirement {
public:
    static RightsRequirement anyOf(std::initializer_list<Right> rights) { return {Join::Any, rights}; }
    static RightsRequirement allOf(std::initializer_list<Right> rights) { return {Join::All, rights}; }
    static RightsRequirement loginOnly() { return {Join::All, {}}; }

    bool isMetBy(const OperatorLogin& login) const;
    // `right 1 "Upload TO Panel" or right 14 "Change Configuration"`.
    std::string describe() const;
    // What `login` lacks of it, in the same words: of "all of" only the rights it does not hold.
    std::string describeMissing(const OperatorLogin& login) const;

private:
    enum class Join { Any, All };
    static std::string describe(const std::vector<Right>& rights, Join join);
    RightsRequirement(Join join, std::initializer_list<Right> rights) : join_(join), rights_(rights) {}

    Join join_;
    std::vector<Right> rights_;
};

} // namespace kvt
