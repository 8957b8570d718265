/*
 * Turns one NAME=VALUE text into a single write to a site detail or to one part of a record field.
 * The left side is tried first as a site detail; otherwise it is resolved to store, record, field
 * and leaf, and the leaf decides whether the value is taken as text or as a number. Validation
 * comes before the write and throws AssignmentError, so a refused assignment leaves site and panel
 * as they were.
 */
#include "model/SiteAssignment.h"

#include "model/ConfigurationStream.h"
#include "model/FieldLeaf.h"
#include "model/UserRecord.h"
#include "util/LittleEndian.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace kvt {
namespace {

// The installer's code must have at least three digits; users' codes may be empty.
constexpr size_t kInstallerRecord = 50;
constexpr size_t kInstallerCodeMin = 3;

// Accepts decimal, or hexadecimal after 0x, and only if the whole text is consumed: "0x1F" gives
// 31, while "12a", a leading space or a plus sign give nothing. Values beyond int64_t also give
// nothing, so numberInRange reports them as not a number.
std::optional<int64_t> parseNumber(std::string_view text)
{
    int base = 10;
    // A bare "0x" stays decimal and is refused, because parsing stops at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int64_t numberInRange(std::string_view name, std::string_view text, int64_t min, int64_t max)
{
    auto value = parseNumber(text);
    if (!value)
        throw AssignmentError(std::string(name) + ": \"" + std::string(text) + "\" is not a number");
    if (*value < min || *value > max)
        throw AssignmentError(std::string(name) + ": " + std::to_string(*value) + " is outside " + std::to_string(min) +
                              " to " + std::to_string(max));
    return *value;
}

// Capacity counts bytes. Empty text passes the digit test, so a minimum length is left to the
// caller.
std::string checkedText(std::string_view name, std::string_view text, size_t capacity, CharSet chars)
{
    if (text.size() > capacity)
        throw AssignmentError(std::string(name) + ": longer than " + std::to_string(capacity) + " characters");
    std::string value(text);
    if (chars == CharSet::Digits &&
        !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw AssignmentError(std::string(name) + ": only digits are allowed");
    if (chars == CharSet::Dial) // the number field forces letters to upper case
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
    return value;
}

// False means the name is no site detail; a bad value throws instead, before the site member is
// assigned.
bool applyDetail(std::string_view name, std::string_view value, SiteDetails& site)
{
    if (name == "location") {
        site.location = checkedText(name, value, kSiteTextMax, CharSet::Any);
    } else if (name == "phone") {
        site.phone = checkedText(name, value, kSiteTextMax, CharSet::Dial);
    } else if (name == "securityCode") {
        site.securityCode = static_cast<uint32_t>(numberInRange(name, value, 0, kSecurityCodeMax));
    } else {
        return false;
    }
    return true;
}

struct Target {
    RecordStore* store;
    size_t index;
    const FieldDef* field;
    std::string suffix;
};

// Splits "Zone_Class[3].Area" at the bracket (position 10) and the "]." (position 12), giving
// store Zone_Class, index 3 and field Area. Indexes are zero-based, so this is zone 4. The store
// pointer refers into the panel, which must outlive the Target.
Target parseTarget(std::string_view lhs, PanelDefinition& panel)
{
    const std::string shown(lhs);
    auto open = lhs.find('[');
    auto close = lhs.find("].");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        throw AssignmentError(shown + ": expected Store[i].Field");
    RecordStore* store = panel.findStore(lhs.substr(0, open));
    if (!store)
        throw AssignmentError(shown + ": no store named " + std::string(lhs.substr(0, open)));
    auto index = parseNumber(lhs.substr(open + 1, close - open - 1));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= store->count())
        throw AssignmentError(shown + ": record index outside 0 to " + std::to_string(store->count() - 1));
    auto rest = lhs.substr(close + 2);
    // npos is the largest size_t, so the minimum picks the first separator present; the rest,
    // separator included, is kept to match a leaf suffix.
    auto fieldEnd = std::min(rest.find('['), rest.find('.'));
    auto fieldName = rest.substr(0, fieldEnd);
    const FieldDef* field = store->layout().find(fieldName);
    if (!field)
        throw AssignmentError(shown + ": " + std::string(store->layout().storeName) + " has no field " +
                              std::string(fieldName));
    return {store, static_cast<size_t>(*index), field,
            fieldEnd == std::string_view::npos ? std::string() : std::string(rest.substr(fieldEnd))};
}

} // namespace

void applyAssignment(std::string_view assignment, SiteDetails& site, PanelDefinition& panel)
{
    // The first equals sign splits, so text values may contain further ones.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos)
        throw AssignmentError(std::string(assignment) + ": expected NAME=VALUE");
    auto lhs = assignment.substr(0, eq);
    auto value = assignment.substr(eq + 1);
    if (applyDetail(lhs, value, site))
        return;

    Target t = parseTarget(lhs, panel);
    auto leaves = leavesOf(*t.field);
    auto leaf = std::find_if(leaves.begin(), leaves.end(), [&](const FieldLeaf& l) { return l.suffix == t.suffix; });
    if (leaf == leaves.end())
        throw AssignmentError(std::string(lhs) + ": no such part of " + std::string(t.field->name));

    Record record = t.store->record(t.index);
    if (leaf->isText) {
        std::string text = checkedText(lhs, value, static_cast<size_t>(leaf->max), t.field->chars);
        // Layout and field are compared by address, not by name; as inline constexpr objects they
        // have one address across the program.
        if (&t.store->layout() == &UserRecord::kLayout && t.field == &UserRecord::Code && t.index == kInstallerRecord &&
            text.size() < kInstallerCodeMin)
            throw AssignmentError(std::string(lhs) + ": Must be 3 or more digits!!");
        record.setText(*t.field, text);
        return;
    }
    auto number = static_cast<uint32_t>(numberInRange(lhs, value, leaf->min, leaf->max));
    // Writing follows the leaf's width, so neighbouring fields stay intact; 300 (0x012C) in two
    // bytes is stored as 2C 01.
    switch (leaf->width) {
    case 1: record.bytes()[leaf->offset] = static_cast<uint8_t>(number); break;
    case 2: writeU16(record.bytes(), leaf->offset, static_cast<uint16_t>(number)); break;
    default: writeU32(record.bytes(), leaf->offset, number); break;
    }
}

} // namespace kvt
