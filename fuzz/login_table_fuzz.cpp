// Reads a fuzzed "preferences" entry as the login table. A table that is accepted must write back
// to the same records and read again the same; whatever is refused is refused with a FormatError.

#include "logins/LoginPrompt.h"
#include "logins/LoginTableFormat.h"
#include "util/FormatError.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvt::LoginTable table;
    try {
        table = kvt::decodeLoginTable(std::span<const std::uint8_t>(data, size));
    } catch (const kvt::FormatError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = kvt::encodeLoginTable(table);
    if (kvt::decodeLoginTable(written) != table)
        std::abort();
    // Every login of an accepted table can be looked up.
    kvt::LoginPrompt prompt;
    for (const kvt::OperatorLogin& login : table.logins())
        if (table.find(login.name, login.passwordHash) == nullptr)
            std::abort();
    prompt.submit(table, "VIZUZ", "dusk");
    return 0;
}
