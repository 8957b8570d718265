#pragma once
// The company database's tables, by schema version (the one row of company_schema). Every
// version's change is kept as a migration, so `kvt16 company init` brings a database of any
// earlier version up to date. A database of a newer version is never written.
//
// Version 1: company (its id, so a data folder never mixes two companies' states), site (the
//            current configuration of each site, by a name unique without regard to letter
//            case), site_version (every version a site had), history_record (the sites'
//            history, each record by its globally unique id), event_file, reservation.

#include "company/PgConnection.h"

namespace kvt {

inline constexpr int kCompanySchemaVersion = 1;

// The database's schema version, 0 when it has none yet.
int companySchemaVersion(PgConnection& connection);

// Applies the missing migrations, each in a transaction of its own under the company's lock.
// CompanyError (Schema) for a newer database.
void bringCompanySchemaUpToDate(PgConnection& connection);

// CompanyError (Schema) unless the database's schema is exactly this program's: a newer one is
// refused, an older or missing one needs `kvt16 company init`.
void requireCurrentCompanySchema(PgConnection& connection);

// Every change to the company's data takes this lock first (held to the end of its transaction),
// so changes are numbered in the order they are committed and a reader that has seen change n
// has seen every change before it.
void lockCompanyChanges(PgConnection& connection);

} // namespace kvt
