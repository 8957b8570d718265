// The site file readers (.C16 wrapper and .x16 exchange file) against arbitrary file bytes.
#include "database/C16File.h"
#include "database/ExchangeFile.h"
#include "model/ConfigurationStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    kvt::PanelDefinition panel;
    kvt::SiteDetails site;
    try {
        auto contents = kvt::parseC16Plain(kvt::unwrapC16(bytes), kvt::C16Expectation{});
        kvt::readConfigurationPayload(contents.payload, site, panel);
    } catch (const kvt::FormatError&) {
    }
    try {
        kvt::readConfiguration(kvt::inflateExchange(bytes), site, panel);
    } catch (const kvt::FormatError&) {
    }
    // The plain image itself, as the dumps show it, goes through the same checks.
    try {
        kvt::parseC16Plain(bytes, kvt::C16Expectation{});
    } catch (const kvt::FormatError&) {
    }
    return 0;
}
