/*
 * Picks the company connection string and checks it before use. Parsing is left to libpq, so
 * keyword pairs, URIs and quoting are read by the same rules as when connecting.
 */
#include "company/CompanyConnInfo.h"

#include "company/CompanyError.h"

#include <libpq-fe.h>

#include <cstring>

namespace kvt {

std::optional<std::string> chooseCompanyConnInfo(const std::optional<std::string>& option,
                                                 const std::optional<std::string>& setting)
{
    if (option && !option->empty())
        return option;
    if (setting && !setting->empty())
        return setting;
    return std::nullopt;
}

void checkCompanyConnInfo(const std::string& conninfo)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    // The error text can be null when libpq ran out of memory; PQfreemem accepts that.
    if (!options) {
        // libpq's message may quote a piece of the string, which could be a password.
        PQfreemem(error);
        throw CompanyError(CompanyError::Kind::Failed,
                           "the company connection string is neither keyword=value pairs nor a postgresql:// URI");
    }
    bool hasPassword = false;
    // The array lists the options libpq knows and ends with a null keyword. One that wasn't given
    // has a null val, and an empty password counts as none.
    for (const PQconninfoOption* option = options; option->keyword; ++option)
        if (std::strcmp(option->keyword, "password") == 0 && option->val && *option->val)
            hasPassword = true;
    // Freed before the throw, which would otherwise leak the array.
    PQconninfoFree(options);
    if (hasPassword)
        throw CompanyError(CompanyError::Kind::Failed,
                           "the company connection string holds a password; keep it in ~/.pgpass or a service file "
                           "instead");
}

} // namespace kvt
