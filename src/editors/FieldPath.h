#pragma once
// The parts of a value's technical name, as the change lines of the history and `site diff` give
// it: "Zone_Class[2].EntryDelay", "Partn_Class[0].Times[3]", "Zone_Class[4].PaMessage.mode",
// "Output_Class[1].Control[2][11]", or a site detail ("location", "checks[2]").
//
// Header only: this is all there is to it.

#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace kvt {

struct FieldPath {
    std::string store;             // empty for a site detail
    size_t record = 0;             // the record in its store
    std::string field;             // the field's name, or the site detail's
    std::optional<size_t> element; // the first index after the field's name
    std::string part;              // "number" or "mode" of a PA message reference, else empty

    bool isSiteDetail() const { return store.empty(); }
};

// The technical name a change line starts with ("Zone_Class[2].EntryDelay: 0 -> 30"): all before
// the first ": ", which no name holds.
inline std::string_view changedName(std::string_view line) { return line.substr(0, line.find(": ")); }

inline std::optional<FieldPath> parseFieldPath(std::string_view name)
{
    static const std::regex kStoreValue(
        R"(([A-Za-z_]+)\[(\d{1,4})\]\.([A-Za-z0-9_]+)(?:\[(\d{1,4})\])?(?:\[\d{1,4}\])?(?:\.(number|mode))?)");
    static const std::regex kSiteDetail(R"(([A-Za-z]+)(?:\[(\d{1,4})\])?)");
    const std::string text(name);
    std::smatch m;
    FieldPath path;
    if (std::regex_match(text, m, kStoreValue)) {
        path.store = m[1];
        path.record = std::stoul(m[2]);
        path.field = m[3];
        if (m[4].matched)
            path.element = std::stoul(m[4]);
        path.part = m[5];
        return path;
    }
    if (std::regex_match(text, m, kSiteDetail)) {
        path.field = m[1];
        if (m[2].matched)
            path.element = std::stoul(m[2]);
        return path;
    }
    return std::nullopt;
}

} // namespace kvt
