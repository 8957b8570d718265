/*
 * Keeps a short list of texts in the settings store, one value per slot from Url1 to Url8. Reading
 * skips empty slots and repeats; remembering reads the list back, moves the URL to the front and
 * rewrites the slots.
 */
#include "link/RecentLinkUrls.h"

#include <algorithm>

namespace kvt {
namespace {

std::string slotName(std::size_t i) { return "Url" + std::to_string(i + 1); }

} // namespace

std::vector<std::string> readRecentLinkUrls(const SettingsStore& store)
{
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < kRecentLinkUrls; ++i) {
        auto url = store.readText(kRecentLinkUrlsKey, slotName(i));
        if (url && !url->empty() && std::find(urls.begin(), urls.end(), *url) == urls.end())
            urls.push_back(*url);
    }
    return urls;
}

void rememberLinkUrl(SettingsStore& store, const std::string& url)
{
    std::vector<std::string> urls = readRecentLinkUrls(store);
    urls.erase(std::remove(urls.begin(), urls.end(), url), urls.end());
    urls.insert(urls.begin(), url);
    urls.resize(std::min(urls.size(), kRecentLinkUrls));
    // Unused slots are overwritten too: with three URLs, Url4 to Url8 become empty text, which
    // reading skips.
    for (std::size_t i = 0; i < kRecentLinkUrls; ++i)
        store.writeText(kRecentLinkUrlsKey, slotName(i), i < urls.size() ? urls[i] : std::string());
}

} // namespace kvt
