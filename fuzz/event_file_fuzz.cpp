// The event file readers (.E16 payload and .v16 record) against arbitrary bytes.
#include "database/C16File.h"
#include "database/EventFile.h"
#include "database/ExchangeFile.h"

// Each input reaches both parsers twice: as it stands, and after its outer layer is taken off.
// Every attempt has its own try, so one refusal does not skip the next. An exception other than
// FormatError ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    for (auto parse : {&kvt::parseEventPayload, &kvt::parseEventExchange}) {
        try {
            parse(bytes);
        } catch (const kvt::FormatError&) {
        }
    }
    try {
        kvt::parseEventPayload(kvt::parseC16Plain(kvt::unwrapC16(bytes), kvt::C16Expectation{}).payload);
    } catch (const kvt::FormatError&) {
    }
    try {
        kvt::parseEventExchange(kvt::inflateExchange(bytes));
    } catch (const kvt::FormatError&) {
    }
    return 0;
}
