#pragma once
// The configuration a history record keeps: the bytes of a configuration exchange file (.x16),
// that is the whole configuration stream (version word, check values, security code, location,
// phone, the twelve stores, the notes) compressed as one raw DEFLATE stream. It is complete, a
// few kilobytes instead of eighteen, readable by the exchange-file reader as it stands, and
// `history get` to a .x16 file needs no second format.

#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvt {

// Leaves `panel` as it is (its stores' saved copies too).
std::vector<uint8_t> snapshotConfiguration(const SiteDetails& site, const PanelDefinition& panel);

// FormatError when the bytes are not a configuration; `site` and `panel` then stay as they were.
void restoreConfiguration(std::span<const uint8_t> snapshot, SiteDetails& site, PanelDefinition& panel);

// The fields that differ from `before` to `after`, in the `site diff` form (Latin-1 as the
// model's texts). The block check values are left out: they follow from the fields and each
// record keeps the panel's own.
std::vector<std::string> configurationChanges(const SiteDetails& siteBefore, const PanelDefinition& before,
                                              const SiteDetails& siteAfter, const PanelDefinition& after);

} // namespace kvt
