// The headings dialog's rules: the rights that open each field, where the focus starts, and
// storing only what the operator may change, cut to 100 characters.

#include "logins/HeadingsRules.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

// Sets just the listed rights; the others keep the value a new OperatorLogin gives them.
OperatorLogin withRights(std::initializer_list<Right> rights)
{
    OperatorLogin login;
    for (const Right r : rights)
        login.Rights[indexOf(r)] = 1;
    return login;
}

LoginTable headings()
{
    LoginTable table;
    table.companyName = "Old Company";
    table.productName = "Old Product";
    return table;
}

// The focus goes to the company name if it may be changed, else to the product name, else nowhere.
// The last row holds a right, but one that opens neither field.
TEST(HeadingsRules, RightsOpenTheFieldsAndChooseTheFocus)
{
    const struct {
        OperatorLogin login;
        bool company;
        bool product;
        HeadingsFocus focus;
    } cases[] = {
        {withRights({Right::ChangeCompanyName, Right::ChangeProductName}), true, true, HeadingsFocus::CompanyName},
        {withRights({Right::ChangeProductName}), false, true, HeadingsFocus::ProductName},
        {withRights({Right::ChangeCompanyName}), true, false, HeadingsFocus::CompanyName},
        {withRights({Right::CreateModifyLogins}), false, false, HeadingsFocus::None},
    };
    for (const auto& c : cases) {
        // Both texts are shown whatever the rights; a missing right only disables the field.
        const HeadingsForm form = openHeadings(headings(), c.login);
        EXPECT_EQ(form.companyName, "Old Company");
        EXPECT_EQ(form.productName, "Old Product");
        EXPECT_EQ(form.companyEnabled, c.company);
        EXPECT_EQ(form.productEnabled, c.product);
        EXPECT_EQ(form.focus, c.focus);
    }
}

TEST(HeadingsRules, StoresOnlyWhatTheOperatorMayChange)
{
    LoginTable table = headings();
    // The result is true as soon as one field may be stored. The refused company text is dropped
    // without an error.
    EXPECT_TRUE(storeHeadings(table, withRights({Right::ChangeProductName}), "Forged", "New Product"));
    EXPECT_EQ(table.companyName, "Old Company");
    EXPECT_EQ(table.productName, "New Product");

    EXPECT_FALSE(storeHeadings(table, withRights({}), "Forged", "Forged"));
    // Comparing the whole table shows that the refused call left everything else alone too, not
    // just the two headings.
    EXPECT_EQ(table, [] {
        LoginTable expected = headings();
        expected.productName = "New Product";
        return expected;
    }());
}

TEST(HeadingsRules, CutsTo100Characters)
{
    LoginTable table = headings();
    const OperatorLogin both = withRights({Right::ChangeCompanyName, Right::ChangeProductName});
    // 101 two-byte characters: the cut keeps 100 whole characters.
    std::string accented;
    // This makes 202 bytes, of which 200 must remain. A limit counted in bytes would leave just 50
    // of these characters.
    for (int i = 0; i < 101; ++i)
        accented += "\xC3\xA9";
    storeHeadings(table, both, std::string(150, 'c'), accented);
    EXPECT_EQ(table.companyName, std::string(100, 'c'));
    EXPECT_EQ(table.productName, accented.substr(0, 200));
}

} // namespace
} // namespace kvt::test
