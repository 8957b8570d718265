#pragma once
// The one site that is open in the main window: its configuration, site details, name and the
// site-details modified flag, with the rules of the commands that replace it.

#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <filesystem>
#include <string>

namespace kvt {

struct OpenSite {
    PanelDefinition panel;
    SiteDetails details;
    std::string name;             // the untitled name until loaded or saved under a name
    std::string savedAs;          // the name it was last loaded or saved under; empty until then
    bool detailsModified = false; // Location, PhNumb, SecCode or the notes changed

    // Ask to save first: only when a store changed or the site details were modified.
    bool needsSaveQuestion() const { return detailsModified || !panel.AllUnchanged(); }

    // The name the site history files its records under and the report prints as "Data File
    // Saved As": the one it was last loaded or saved under, else its name.
    std::string recordName() const { return savedAs.empty() ? name : savedAs; }
};

// The name a site file gives its site, as the command line files it: the file's name without
// folder and extension ("/sites/Smith.C16" -> "Smith").
std::string siteNameFromSiteFile(const std::filesystem::path& path);

// The site name an imported file gives: its name without folder and without everything from its
// first "." on ("Smith.shop.x16" -> "Smith").
std::string siteNameFromImportedFile(const std::filesystem::path& path);

// The default name of a configuration export: while the site is untitled, the location when not
// empty, else the untitled name; otherwise the site's name.
std::string configurationExportName(const std::string& siteName, const std::string& location,
                                    const std::string& untitled);

} // namespace kvt
