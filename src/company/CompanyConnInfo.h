#pragma once
// The libpq connection string that names the company database: `--company`, else the
// [Company] setting, else none (everything stays local). Passwords come from libpq's own means
// (~/.pgpass, a service file); a string that carries one is refused, so that it never sits in a
// setting, a shell history or a process list.

#include <optional>
#include <string>

namespace kvt {

// The settings group and value that hold the connection string.
inline constexpr const char* kCompanySettingsKey = "Company";
inline constexpr const char* kCompanyConnInfoValue = "ConnInfo";

// The option wins over the setting; empty counts as absent.
std::optional<std::string> chooseCompanyConnInfo(const std::optional<std::string>& option,
                                                 const std::optional<std::string>& setting);

// CompanyError (Failed) when the string is not a libpq connection string or holds a password.
// The message never repeats the string.
void checkCompanyConnInfo(const std::string& conninfo);

} // namespace kvt
