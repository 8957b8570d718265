#pragma once
// The recently-used list of the File menu: at most 8 names of configurations in the customer
// database, kept by the settings store under "Software\Security\KVT16" (the program only shows
// what the store holds), and the loading of the entry an item names.

#include "database/CustomerDatabase.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "util/SettingsStore.h"
#include "util/UserMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace kvt {

inline constexpr const char* kRecentListKey = "Software\\Security\\KVT16";
inline constexpr std::size_t kRecentListMax = 8;

// The items in the store (values "Item0" to "Item7"; a missing or empty value ends the list).
std::vector<std::string> readRecentList(const SettingsStore& store);
// The menu caption of item `index` (0-based): an accelerator, a blank and the name without any
// path ("&1 Smith").
std::string recentItemCaption(std::size_t index, const std::string& item);

// The main window's texts that a load from the list shows (its message list, positions 9 to 13).
struct RecentEntryTexts {
    std::string loaded = "Loaded";
    std::string incompatible = "The Data File is NOT Compatible With this Version of the Program!";
    std::string incompatibleCaption = "Incorrect Data Version";
    std::string notFound = "Could not locate the file";
    std::string notFoundCaption = "File Not Found!!";
};

struct RecentEntryLoad {
    std::optional<UserMessage> failure; // set when nothing was loaded
    std::string siteName;               // the item's text, the new site name
    std::string status;                 // "<name> Loaded" for the status bar
};

// Reads the entry that the item names in the database's current folder. A wrong version word or
// any other failure to read leaves `site` and `panel` as they were and returns the message.
RecentEntryLoad loadRecentEntry(CustomerDatabase& database, const std::string& item, SiteDetails& site,
                                PanelDefinition& panel, const RecentEntryTexts& texts = {});

} // namespace kvt
