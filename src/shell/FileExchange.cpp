/*
 * Moves configurations and event buffers between the program and exchange files. The imports turn
 * a failure into one of two warnings, for an incompatible file or for one not found, while the
 * configuration export lets exceptions reach its caller. File names supply the names used
 * afterwards.
 */
#include "shell/FileExchange.h"

#include "database/ExchangeFile.h"
#include "model/ConfigurationStream.h"

namespace kvt {
namespace {

UserMessage incompatible(const RecentEntryTexts& texts)
{
    return {texts.incompatibleCaption, texts.incompatible, MessageIcon::Warning};
}

UserMessage notFound(const RecentEntryTexts& texts)
{
    return {texts.notFoundCaption, texts.notFound, MessageIcon::Warning};
}

} // namespace

std::optional<UserMessage> importConfiguration(const std::filesystem::path& path, OpenSite& site,
                                               const RecentEntryTexts& texts)
{
    try {
        const std::vector<uint8_t> stream = readExchangeFile(path);
        readConfiguration(stream, site.details, site.panel);
    } catch (const Bad_Check&) {
        return incompatible(texts);
    } catch (const std::exception&) {
        return notFound(texts);
    }
    // Reached only after the whole stream was read, so a refused file leaves the name and the
    // modified flag as they were.
    site.name = siteNameFromImportedFile(path);
    site.detailsModified = false;
    return std::nullopt;
}

void exportConfiguration(const std::filesystem::path& path, const OpenSite& site)
{
    // Written from a copy: an export is no save, so the question before New or Load still comes.
    PanelDefinition copy = site.panel;
    writeExchangeFile(path, writeConfiguration(site.details, copy, false));
}

EventImport importEvents(const std::filesystem::path& path, const RecentEntryTexts& texts)
{
    EventImport result;
    std::vector<uint8_t> record;
    try {
        record = readExchangeFile(path);
    } catch (const std::exception&) {
        result.failure = notFound(texts);
        return result;
    }
    // The tag is stored low byte first: the bytes 0x34 0x12 read as 0x1234. A record of fewer than
    // two bytes skips this test and goes on to parseEventExchange.
    if (record.size() >= 2 && (record[0] | (record[1] << 8)) != kEventExchangeTag) {
        result.failure = incompatible(texts);
        return result;
    }
    try {
        result.contents = parseEventExchange(record);
    } catch (const std::exception&) {
        result.failure = notFound(texts);
        return result;
    }
    // Only the last extension is dropped: Night.1.v16 gives Night.1.
    result.fileName = path.stem().string();
    return result;
}

// A last file name wins even over a filled location and leaves the viewer's location alone.
// Without one, the location "Hall" is returned as both the name and the viewer's location.
EventExportName eventExportName(const std::optional<std::string>& lastEventFile, const std::string& location,
                                const std::string& untitled)
{
    if (lastEventFile)
        return {*lastEventFile, std::nullopt};
    if (!location.empty())
        return {location, location};
    return {untitled, std::string(" ")};
}

} // namespace kvt
