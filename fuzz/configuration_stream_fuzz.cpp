// The configuration stream reader against arbitrary bytes: it either loads or refuses,
// and a refusal leaves the site as it was.
#include "model/ConfigurationStream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static kvt::PanelDefinition panel = [] {
        kvt::PanelDefinition p;
        p.SetAllDefaults(true);
        return p;
    }();
    kvt::SiteDetails site;
    std::span<const uint8_t> bytes(data, size);
    try {
        kvt::readConfiguration(bytes, site, panel);
    } catch (const kvt::FormatError&) {
    }
    try {
        kvt::readConfigurationPayload(bytes, site, panel);
    } catch (const kvt::FormatError&) {
    }
    return 0;
}
