#pragma once
// The customer database at the start of a run, as the program's first showing does it: open or
// create "kvt16i.cf" (with the backup and the handling of a damaged file), run the New-site steps
// on "default", then load the login table from "preferences". A first start in an empty folder so
// leaves a database with the three folders, "default" and "preferences".

#include "database/CustomerDatabaseOpener.h"
#include "database/NewSite.h"
#include "logins/DefaultLogin.h"
#include "logins/LoginTableStore.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "util/VersionInformation.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kvt {

struct StartupSettings {
    OleDateSource clock;      // the local time as an OLE date, for the entries' LastModified
    std::string damagedStamp; // "YYYYMMDD-HHMMSS", names a damaged database that is kept
    VersionInformation version;
    DefaultLogin defaultLogin;
};

struct StartedDatabase {
    std::unique_ptr<CustomerDatabase> database;
    DatabaseOpening opening;
    NewSiteSource defaults = NewSiteSource::DefaultEntry;
    LoadedLoginTable logins;
};

// `site` and `panel` receive the default configuration.
StartedDatabase startCustomerDatabase(const std::filesystem::path& path, const StartupSettings& settings,
                                      SiteDetails& site, PanelDefinition& panel);

} // namespace kvt
