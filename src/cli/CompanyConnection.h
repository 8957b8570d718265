#pragma once
// The company database a command works with: `--company CONNINFO`, else the [Company] setting.
// A server that cannot be reached is said once on the error stream, "company database not
// reachable: <reason>; working offline", and the command fails; the data folder stays as it was.

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "company/PgConnection.h"

#include <memory>

namespace kvt::cli {

inline constexpr const char* kCompanyOption = "--company";

// A command's spec with --company added.
Arguments::Spec withCompanyOption(Arguments::Spec spec);

// Connects; CommandError when none is named, the string is refused or the server is not reached.
std::unique_ptr<PgConnection> connectToCompany(const Arguments& args, Context& context);

// Runs a step against the company database, turning its failures into command errors.
template <typename Action>
auto companyCall(Action&& action) -> decltype(action());

[[noreturn]] void throwCompanyFailure(const std::exception& e);

template <typename Action>
auto companyCall(Action&& action) -> decltype(action())
{
    try {
        return action();
    } catch (const std::exception& e) {
        throwCompanyFailure(e);
    }
}

} // namespace kvt::cli
