#include "cli/CompanyConnection.h"

#include "cli/CliError.h"
#include "company/CompanyConnInfo.h"

namespace kvt::cli {

Arguments::Spec withCompanyOption(Arguments::Spec spec)
{
    spec.options.insert(kCompanyOption);
    return spec;
}

void throwCompanyFailure(const std::exception& e)
{
    const auto* company = dynamic_cast<const CompanyError*>(&e);
    if (company && company->kind() == CompanyError::Kind::Unreachable)
        throw CommandError(std::string("company database not reachable: ") + e.what() + "; working offline");
    throw CommandError(e.what());
}

std::unique_ptr<PgConnection> connectToCompany(const Arguments& args, Context& context)
{
    const auto conninfo = chooseCompanyConnInfo(args.option(kCompanyOption), context.companySetting);
    if (!conninfo)
        throw CommandError("no company database: give --company CONNINFO or set ConnInfo in the [Company] settings");
    return companyCall([&] {
        checkCompanyConnInfo(*conninfo);
        return std::make_unique<PgConnection>(*conninfo);
    });
}

} // namespace kvt::cli
