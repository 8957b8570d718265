#pragma once

#include <span>
#include <string_view>

namespace setupaid {

// What a product installed with this library needs after its files are deployed.
struct ProductRow {
    std::string_view code;                               // product codes beginning with this match
    std::string_view databaseName;                       // customer database delivered; empty: none
    bool keepsLanguageFiles = false;                     // skip the language clean-up
    std::span<const std::string_view> userDataPatterns;  // moved in from the parent folder
    std::string_view defaultFileName;  // copied from the setup folder; empty: none
};

// The row whose code the product code begins with (exact case); null when none does.
const ProductRow* findProductRow(std::string_view productCode);

// Whether the product code marks a country build, which installs no language selection.
bool hasCountryMarker(std::string_view productCode);

}  // namespace setupaid
