/*
 * Stores the synchronisation state as a text file: a heading, then lines that start with a
 * keyword. read checks the heading and passes the other non-empty lines to readLine, which fills a
 * fresh SyncState; write prints the same keywords from the fields. The two sides must change
 * together, because an unknown keyword is refused as damage.
 */
#include "company/SyncState.h"

#include "company/CompanyError.h"
#include "util/FileIo.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace kvt {
namespace {

constexpr const char* kHeading = "kvt16 company sync state 1";

[[noreturn]] void damaged(const std::string& what)
{
    throw CompanyError(CompanyError::Kind::Failed,
                       std::string(SyncState::kFileName) + " in the data folder is damaged (" + what + ")");
}

// The whole text must be one non-negative decimal number: "", "12x", "-1" and a value too large
// for 64 bits are refused, "0" is accepted.
int64_t numberIn(const std::string& text)
{
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        damaged("not a number: " + text);
    return number;
}

void readLine(SyncState& state, const std::string& line)
{
    std::istringstream words(line);
    std::string key;
    words >> key;
    std::string value;
    words >> value;
    // A keyword that is absent leaves its field at the default, and a repeated one overwrites the
    // earlier value.
    if (key == "company")
        state.companyId = value;
    else if (key == "records-sent")
        state.recordsSent = numberIn(value);
    else if (key == "records-seen")
        state.recordsSeen = numberIn(value);
    else if (key == "sites-seen")
        state.sitesSeen = numberIn(value);
    else if (key == "site") {
        // The order is version, digest, name. The name comes last and is read to the end of the
        // line because it may contain spaces, as in "north plant".
        SiteBase base{numberIn(value), {}};
        words >> base.digest;
        std::string name;
        words >> std::ws;
        std::getline(words, name);
        if (base.digest.size() != 32 || name.empty())
            damaged("a site line is incomplete");
        state.sites[siteKey(name)] = base;
    } else
        damaged("unknown line " + key);
}

} // namespace

// Changes A-Z only, whatever the locale, so the bytes of UTF-8 letters outside ASCII stay as they
// are: "Plant-7A" becomes "plant-7a". Reservations use the same key in the database, so a change
// here would lose touch with stored rows.
std::string siteKey(const std::string& name)
{
    std::string key = name;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

SyncState SyncState::read(const std::filesystem::path& dataFolder)
{
    const auto file = dataFolder / kFileName;
    SyncState state;
    if (!std::filesystem::exists(file))
        return state;
    const std::vector<uint8_t> bytes = readWholeFile(file);
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::string line;
    // The comparison is exact, so a heading that ends in a carriage return is refused too.
    if (!std::getline(text, line) || line != kHeading)
        damaged("no heading");
    while (std::getline(text, line))
        if (!line.empty())
            readLine(state, line);
    return state;
}

void SyncState::write(const std::filesystem::path& dataFolder) const
{
    std::ostringstream text;
    text << kHeading << "\n"
         << "company " << companyId << "\n"
         << "records-sent " << recordsSent << "\n"
         << "records-seen " << recordsSeen << "\n"
         << "sites-seen " << sitesSeen << "\n";
    // A digest must have 32 characters here, or readLine will refuse the line on the next read.
    for (const auto& [key, base] : sites)
        text << "site " << base.version << " " << base.digest << " " << key << "\n";
    // The span below points into this string, so it needs a name that outlives the call.
    const std::string bytes = text.str();
    writeFileAtomically(dataFolder / kFileName,
                        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace kvt
