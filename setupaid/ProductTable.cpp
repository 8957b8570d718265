/*
 * Holds the fixed table of products and answers two questions about a product code: which row it
 * belongs to and whether it carries the country marker.
 */
#include "ProductTable.h"

#include <array>

namespace setupaid {
namespace {

constexpr std::array<std::string_view, 2> Kvt16DataFiles{"*.ELT", "*.ELV"};
constexpr std::array<std::string_view, 2> AccessDataFiles{"*.ALT", "*.ALV"};

// This system's row, then the maker's other programs that share the library.
constexpr std::array<ProductRow, 3> Rows{{
    {"KVT16", "KVT16i.CF", false, Kvt16DataFiles, ""},
    {"KVA8", "KVA8.CF", false, AccessDataFiles, "DEFAULT.ALT"},
    {"KVLINK", "", true, {}, ""},
}};

constexpr std::string_view CountryMarker = "CTRY";

}  // namespace

const ProductRow* findProductRow(std::string_view productCode) {
    // The first match wins, so a row whose code begins another row's code would have to stand
    // after it.
    for (const ProductRow& row : Rows) {
        if (productCode.starts_with(row.code)) {
            return &row;
        }
    }
    return nullptr;
}

bool hasCountryMarker(std::string_view productCode) {
    return productCode.find(CountryMarker) != std::string_view::npos;
}

}  // namespace setupaid
