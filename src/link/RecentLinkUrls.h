#pragma once
// The network addresses (link URLs) chosen last, newest first, kept beside the Port settings so
// that the Source dialog offers them again.

#include "util/SettingsStore.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

inline constexpr std::string_view kRecentLinkUrlsKey = "Software\\Security\\Port\\Recent";
inline constexpr std::size_t kRecentLinkUrls = 8;

std::vector<std::string> readRecentLinkUrls(const SettingsStore& store);
// Puts the URL first; it appears once, and the oldest beyond the count are forgotten.
void rememberLinkUrl(SettingsStore& store, const std::string& url);

} // namespace kvt
