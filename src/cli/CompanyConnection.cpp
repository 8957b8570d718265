/*
 * Picks the connection string, checks it and opens the company database, with failures leaving as
 * CommandErrors.
 */
#include "cli/CompanyConnection.h"

#include "cli/CliError.h"
#include "company/CompanyConnInfo.h"
#include "company/CompanyExchange.h"

namespace kvt::cli {

Arguments::Spec withCompanyOption(Arguments::Spec spec)
{
    spec.options.insert(kCompanyOption);
    return spec;
}

void throwCompanyFailure(const std::exception& e) { throw CommandError(companyFailureText(e)); }

std::unique_ptr<PgConnection> connectToCompany(const Arguments& args, Context& context)
{
    const auto conninfo = chooseCompanyConnInfo(args.option(kCompanyOption), context.companySetting);
    if (!conninfo)
        throw CommandError("no company database: give --company CONNINFO or set ConnInfo in the [Company] settings");
    // The check runs inside companyCall as well, so a refused string is reported by the same route
    // as a server that does not answer.
    return companyCall([&] {
        checkCompanyConnInfo(*conninfo);
        return std::make_unique<PgConnection>(*conninfo);
    });
}

} // namespace kvt::cli
