/*
 * Searches and changes the list of logins by walking it in order. The pointers and references
 * handed out lead into the list itself, so they must not be used once their login is removed.
 */
#include "logins/LoginTable.h"

#include "database/CaseBlindName.h"

namespace kvt {

const OperatorLogin* LoginTable::find(std::string_view name, std::uint16_t passwordHash) const
{
    // A name match with another hash does not end the search, so a second login of the same name
    // is still found.
    for (const OperatorLogin& login : logins_)
        if (equalCaseBlind(login.name, name) && login.passwordHash == passwordHash)
            return &login;
    return nullptr;
}

OperatorLogin* LoginTable::findByName(std::string_view name)
{
    for (OperatorLogin& login : logins_)
        if (equalCaseBlind(login.name, name))
            return &login;
    return nullptr;
}

OperatorLogin& LoginTable::append(OperatorLogin login)
{
    logins_.push_back(std::move(login));
    return logins_.back();
}

bool LoginTable::remove(const OperatorLogin* login)
{
    for (auto it = logins_.begin(); it != logins_.end(); ++it)
        if (&*it == login) {
            logins_.erase(it);
            return true;
        }
    return false;
}

} // namespace kvt
