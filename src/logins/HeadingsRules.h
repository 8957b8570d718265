#pragma once
// The headings dialog's rules: the company and product names come from the login table's header;
// each field may be changed only by an operator with its right (21 company, 17 product), and the
// focus starts in the first field he may change. Storing keeps the headings the operator may not
// change as they were, whatever the window hands in.

#include "logins/LoginTable.h"
#include "logins/OperatorLogin.h"

#include <string>

namespace kvt {

enum class HeadingsFocus { CompanyName, ProductName, None };

struct HeadingsForm {
    std::string companyName;
    std::string productName;
    bool companyEnabled = false;
    bool productEnabled = false;
    HeadingsFocus focus = HeadingsFocus::None;
};

HeadingsForm openHeadings(const LoginTable& table, const OperatorLogin& current);

// OK: each heading the operator may change takes its text, cut to 100 characters. Returns whether
// anything changed.
bool storeHeadings(LoginTable& table, const OperatorLogin& current, const std::string& companyName,
                   const std::string& productName);

} // namespace kvt
