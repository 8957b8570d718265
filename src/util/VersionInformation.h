#pragma once
// The program's version information: its company and product names (the headings of a new login
// table). The values are compiled in from the build.

#include <string>

namespace kvt {

struct VersionInformation {
    std::string companyName;
    std::string productName;
};

const VersionInformation& programVersionInformation();

} // namespace kvt
