#pragma once
// The login table: the company and product headings and the operator logins in file order. The
// logins live in a list, so a login found earlier (the operator who is logged in) stays where it
// is while others are added or removed.

#include "logins/OperatorLogin.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace kvt {

class LoginTable {
public:
    std::string companyName;
    std::string productName;

    std::list<OperatorLogin>& logins() { return logins_; }
    const std::list<OperatorLogin>& logins() const { return logins_; }
    std::size_t size() const { return logins_.size(); }

    // The first login, in file order, with that name (letter case ignored) and password hash.
    const OperatorLogin* find(std::string_view name, std::uint16_t passwordHash) const;
    // The first login, in file order, with that name (letter case ignored).
    OperatorLogin* findByName(std::string_view name);

    OperatorLogin& append(OperatorLogin login);
    // Unlinks that login; false when it is not in this table.
    bool remove(const OperatorLogin* login);

    friend bool operator==(const LoginTable&, const LoginTable&) = default;

private:
    std::list<OperatorLogin> logins_;
};

} // namespace kvt
