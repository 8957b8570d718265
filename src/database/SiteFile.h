#pragma once
// A site on disk: a configuration file (.C16) or a configuration exchange file (.x16); the
// extension decides, without regard to letter case.

#include "database/C16File.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <filesystem>

namespace kvt {

enum class SiteFileKind { Configuration, Exchange };

// FormatError when the extension is neither.
SiteFileKind siteFileKind(const std::filesystem::path& path);

// Reads a site; a refused file leaves `site` and `panel` as they were.
void loadSiteFile(const std::filesystem::path& path, SiteDetails& site, PanelDefinition& panel,
                  const DiagnosticDumps& dumps = {});
// Writes the site whole or not at all; the stores' saved copies then equal the working ones.
void saveSiteFile(const std::filesystem::path& path, const SiteDetails& site, PanelDefinition& panel,
                  const DiagnosticDumps& dumps = {});

} // namespace kvt
