#pragma once
// The copy of the customer database taken at the start of each run. The container is written in
// place, block by block, so a write cut short (a crash, a power cut, a full disk) can leave it
// unreadable; the copy beside it ("kvt16i.cf.bak") is what the next start falls back on.

#include <filesystem>
#include <string>

namespace kvt {

std::filesystem::path backupFileOf(const std::filesystem::path& database);
// Where a database that does not open is kept: "kvt16i.cf.damaged-STAMP", with "-2", "-3", ...
// added when that name is taken. The stamp ("YYYYMMDD-HHMMSS") comes from the caller's clock.
std::filesystem::path damagedFileOf(const std::filesystem::path& database, const std::string& stamp);

// Copies the database to its backup whole: a temporary file, flushed to the disk, renamed over
// the old backup. FileError when that fails; the old backup then stays as it was.
void writeBackup(const std::filesystem::path& database);
// Puts a copy of the backup in the database's place, the same way; false when there is no backup.
bool restoreBackup(const std::filesystem::path& database);

} // namespace kvt
