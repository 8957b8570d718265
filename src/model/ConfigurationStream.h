#pragma once
// The byte layout of one site's configuration: version word, block check values, security
// code, location, phone number, the twelve stores and the site notes. The customer database
// and the exchange files hold it whole; site files carry it without the version word.

#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "util/FormatError.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kvt {

inline constexpr uint16_t kConfigurationVersion = 0x0602;
// The location and phone number are read into a 4096-byte buffer, terminator included.
inline constexpr size_t kSiteTextMax = 4095;

// A configuration of another version.
class Bad_Check : public FormatError {
public:
    Bad_Check() : FormatError("The Data File is NOT Compatible With this Version of the Program!") {}
};

enum class MarkerRule { Reject, SkipKvtMarker };

std::vector<uint8_t> writeConfiguration(const SiteDetails& site, PanelDefinition& panel, bool defaults);
std::vector<uint8_t> writeConfigurationPayload(const SiteDetails& site, PanelDefinition& panel, bool defaults);

// Both readers check everything they need before changing `site` or `panel`: a refused
// stream leaves them as they were.
void readConfiguration(std::span<const uint8_t> stream, SiteDetails& site, PanelDefinition& panel);
// A site file's payload may hold a 4-byte "KVT" marker behind the block check values.
void readConfigurationPayload(std::span<const uint8_t> payload, SiteDetails& site, PanelDefinition& panel,
                              MarkerRule marker = MarkerRule::SkipKvtMarker);

} // namespace kvt
