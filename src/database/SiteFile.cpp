/*
 * Maps a file's extension to one of two formats and passes the site and panel through that
 * format's reader or writer.
 */
#include "database/SiteFile.h"

#include "database/C16File.h"
#include "database/ExchangeFile.h"
#include "model/ConfigurationStream.h"
#include "util/FileIo.h"
#include "util/FormatError.h"

namespace kvt {

SiteFileKind siteFileKind(const std::filesystem::path& path)
{
    const std::string ext = lowerCaseExtension(path);
    if (ext == ".c16")
        return SiteFileKind::Configuration;
    if (ext == ".x16")
        return SiteFileKind::Exchange;
    throw FormatError(path.string() + ": a site file ends in .C16 or .x16");
}

void loadSiteFile(const std::filesystem::path& path, SiteDetails& site, PanelDefinition& panel,
                  const DiagnosticDumps& dumps)
{
    // An unknown extension throws here, before the file is opened or the site touched.
    switch (siteFileKind(path)) {
    case SiteFileKind::Configuration: {
        // The file is read whole before its payload is applied, so a failed read cannot leave a
        // half-filled site.
        auto contents = readC16File(path, C16Expectation{}, dumps);
        readConfigurationPayload(contents.payload, site, panel);
        return;
    }
    case SiteFileKind::Exchange: readConfiguration(readExchangeFile(path), site, panel); return;
    }
}

void saveSiteFile(const std::filesystem::path& path, const SiteDetails& site, PanelDefinition& panel,
                  const DiagnosticDumps& dumps)
{
    switch (siteFileKind(path)) {
    case SiteFileKind::Configuration:
        // The payload is fully built before the write function is entered, so a failure to encode
        // leaves an existing file alone.
        writeC16File(path, kC16FormatWord, "", writeConfigurationPayload(site, panel, false), dumps);
        return;
    case SiteFileKind::Exchange: writeExchangeFile(path, writeConfiguration(site, panel, false)); return;
    }
}

} // namespace kvt
