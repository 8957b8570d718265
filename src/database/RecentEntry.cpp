/*
 * Reads the recent names from the settings store, builds their menu captions and loads the entry a
 * name stands for, turning load exceptions into messages for the user.
 */
#include "database/RecentEntry.h"

#include "database/ConfigurationEntry.h"
#include "database/ECompoundFileError.h"
#include "model/ConfigurationStream.h"

namespace kvt {

std::vector<std::string> readRecentList(const SettingsStore& store)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < kRecentListMax; ++i) {
        const auto item = store.readText(kRecentListKey, "Item" + std::to_string(i));
        // A gap hides what follows it: with only Item0 and Item2 set, the list holds just Item0.
        if (!item || item->empty())
            break;
        items.push_back(*item);
    }
    return items;
}

std::string recentItemCaption(std::size_t index, const std::string& item)
{
    // Index 0 with "C:\Data\Smith" gives "&1 Smith"; a name without separators is used whole.
    const auto cut = item.find_last_of("\\/:");
    const std::string name = cut == std::string::npos ? item : item.substr(cut + 1);
    return "&" + std::to_string(index + 1) + " " + name;
}

RecentEntryLoad loadRecentEntry(CustomerDatabase& database, const std::string& item, SiteDetails& site,
                                PanelDefinition& panel, const RecentEntryTexts& texts)
{
    RecentEntryLoad load;
    try {
        loadConfigurationEntry(database, item, site, panel);
    } catch (const Bad_Check&) {
        // Only a wrong version has its own text; an entry that exists but cannot be read is
        // reported as not found.
        load.failure = UserMessage{texts.incompatibleCaption, texts.incompatible, MessageIcon::Warning};
        return load;
    } catch (const ECompoundFileError&) {
        load.failure = UserMessage{texts.notFoundCaption, texts.notFound, MessageIcon::Warning};
        return load;
    } catch (const FormatError&) {
        load.failure = UserMessage{texts.notFoundCaption, texts.notFound, MessageIcon::Warning};
        return load;
    }
    load.siteName = item;
    load.status = item + " " + texts.loaded;
    return load;
}

} // namespace kvt
