/*
 * Fills the headings form from the login table and later writes the edited texts back to it.
 * Storing asks the operator's rights anew instead of relying on the form's enabled flags, and it
 * changes only the table in memory.
 */
#include "logins/HeadingsRules.h"

#include "util/CutToLength.h"

namespace kvt {
namespace {

bool storeOne(std::string& heading, bool allowed, const std::string& text)
{
    if (!allowed)
        return false;
    std::string cut = cutToLength(text, OperatorLogin::kNameMax);
    // Compares the cut text, so an overlong text whose cut form equals the heading counts as no
    // change.
    if (cut == heading)
        return false;
    heading = std::move(cut);
    return true;
}

} // namespace

HeadingsForm openHeadings(const LoginTable& table, const OperatorLogin& current)
{
    HeadingsForm form;
    form.companyName = table.companyName;
    form.productName = table.productName;
    form.companyEnabled = current.has(Right::ChangeCompanyName);
    form.productEnabled = current.has(Right::ChangeProductName);
    form.focus = form.companyEnabled   ? HeadingsFocus::CompanyName
                 : form.productEnabled ? HeadingsFocus::ProductName
                                       : HeadingsFocus::None;
    return form;
}

bool storeHeadings(LoginTable& table, const OperatorLogin& current, const std::string& companyName,
                   const std::string& productName)
{
    // Both calls run before their results are joined; inside the ||, a changed company name would
    // skip the product name.
    const bool company = storeOne(table.companyName, current.has(Right::ChangeCompanyName), companyName);
    const bool product = storeOne(table.productName, current.has(Right::ChangeProductName), productName);
    return company || product;
}

} // namespace kvt
