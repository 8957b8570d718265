/*
 * Writes and reads one site's configuration as a byte stream. The public functions differ only in
 * the version word: the whole form puts it in front and checks it on reading, the payload form
 * leaves it out. Both share writePayload and readPayload, which must handle the same fields in the
 * same order.
 */
#include "model/ConfigurationStream.h"

#include "util/ByteReader.h"
#include "util/ByteWriter.h"

namespace kvt {
namespace {

void writePayload(ByteWriter& out, const SiteDetails& site, PanelDefinition& panel, bool defaults)
{
    // Checked before the first byte is written; the limit does not count the terminator.
    if (site.location.size() > kSiteTextMax || site.phone.size() > kSiteTextMax)
        throw FormatError("the location or phone number is longer than " + std::to_string(kSiteTextMax) +
                          " characters");
    for (uint16_t check : site.blockChecks)
        out.u16(check);
    out.u32(site.securityCode);
    out.zeroTerminated(site.location);
    out.zeroTerminated(site.phone);
    panel.SaveAll(out, defaults);
}

// The reader's position is used as an index, so payload must be the very bytes the reader runs
// over. Four bytes must remain, but only the first three are compared.
bool startsWithKvtMarker(const ByteReader& in, std::span<const uint8_t> payload)
{
    auto at = in.position();
    return payload.size() >= at + 4 && payload[at] == 'K' && payload[at + 1] == 'V' && payload[at + 2] == 'T';
}

void readPayload(ByteReader& in, std::span<const uint8_t> payload, SiteDetails& site, PanelDefinition& panel,
                 MarkerRule marker)
{
    // Fields are collected in a local copy, so an exception on the way leaves the caller's site as
    // it was.
    SiteDetails read;
    for (uint16_t& check : read.blockChecks)
        check = in.u16();
    if (marker == MarkerRule::SkipKvtMarker && startsWithKvtMarker(in, payload))
        in.take(4);
    read.securityCode = in.u32();
    read.location = in.zeroTerminated(kSiteTextMax, "location");
    read.phone = in.zeroTerminated(kSiteTextMax, "phone number");

    // LoadAll checks the records' length before it changes a store, so nothing is half loaded.
    panel.LoadAll(in, kConfigurationVersion);
    // Last on purpose: LoadAll can still refuse the stream.
    site = std::move(read);
}

} // namespace

std::vector<uint8_t> writeConfiguration(const SiteDetails& site, PanelDefinition& panel, bool defaults)
{
    ByteWriter out;
    out.u16(kConfigurationVersion);
    writePayload(out, site, panel, defaults);
    return out.take();
}

std::vector<uint8_t> writeConfigurationPayload(const SiteDetails& site, PanelDefinition& panel, bool defaults)
{
    ByteWriter out;
    writePayload(out, site, panel, defaults);
    return out.take();
}

void readConfiguration(std::span<const uint8_t> stream, SiteDetails& site, PanelDefinition& panel)
{
    ByteReader in(stream);
    if (in.u16() != kConfigurationVersion)
        throw Bad_Check();
    // The whole stream is passed, version word included, so that it matches the reader's position.
    readPayload(in, stream, site, panel, MarkerRule::Reject);
}

void readConfigurationPayload(std::span<const uint8_t> payload, SiteDetails& site, PanelDefinition& panel,
                              MarkerRule marker)
{
    ByteReader in(payload);
    readPayload(in, payload, site, panel, marker);
}

} // namespace kvt
