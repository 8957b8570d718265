#pragma once
// The customer database (the CF file): a container file with the root entries "default" (the
// default configuration) and "preferences" (the operator logins) and the folders
// "Configurations", "Events" and "Languages". Every change is written through at once.
//
// The file may sit on a shared folder where another copy of the program writes it as well. So
// every operation holds the file's lock and, when another program changed the file since this
// one last looked, first loads its directory and table again; without that, this program would
// write its stale directory over the other's entries.
//
// The container is written in place, so a write cut short can leave it unreadable: before the
// first byte a run writes (and never in a run that only reads), the file is copied whole to its
// backup ("kvt16i.cf.bak", see DatabaseBackup), once the opener has asked for it.

#include "database/DatabaseLock.h"
#include "database/FileIdentity.h"
#include "database/RandomAccessFile.h"
#include "database/TAbCompoundFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvt {

class CustomerDatabase {
public:
    static constexpr const char* kFileName = "kvt16i.cf";
    static constexpr const char* kVolumeLabel = "KVT16I";
    static constexpr std::int32_t kBlockSize = 512;
    static constexpr const char* kRootPath = "\\";
    static constexpr const char* kDefaultEntry = "default";
    static constexpr const char* kPreferencesEntry = "preferences";

    // Creates a new database at path (replacing any file of that name) with its three folders.
    // Without a lock of the caller's, the database makes its own.
    static std::unique_ptr<CustomerDatabase> create(const std::filesystem::path& path, OleDateSource clock,
                                                    std::shared_ptr<DatabaseLock> lock = {});
    // Opens an existing database. ECompoundFileError when the file is not a sound container;
    // std::system_error when it cannot be opened at all. With BackupBeforeFirstChange, even a
    // write that opening itself makes (a container laid out by other software is laid out anew)
    // comes after the backup.
    enum class Backup { None, BeforeFirstChange };
    static std::unique_ptr<CustomerDatabase> open(const std::filesystem::path& path, OleDateSource clock,
                                                  std::shared_ptr<DatabaseLock> lock = {},
                                                  Backup backup = Backup::None);
    // The same on a file nobody else writes (in memory for tests and tools): no lock, no reloads.
    static std::unique_ptr<CustomerDatabase> createOn(std::unique_ptr<RandomAccessFile> file, OleDateSource clock);
    static std::unique_ptr<CustomerDatabase> openOn(std::unique_ptr<RandomAccessFile> file, OleDateSource clock);

    // Writes the container back (under the lock) and closes it; failures are swallowed, so call
    // close() first to see them.
    ~CustomerDatabase();
    CustomerDatabase(const CustomerDatabase&) = delete;
    CustomerDatabase& operator=(const CustomerDatabase&) = delete;
    void close();

    // The container's operations in the current folder (see TAbCompoundFile).
    void setCurrentDirectory(const std::string& path);
    // False, storing nothing, when the current folder already has that name.
    bool addFile(const std::string& name, std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> openFile(const std::string& name);
    void deleteFile(const std::string& name);
    void addFolder(const std::string& name);
    // Saving under a name: deletes the entry (a missing one is no error), then adds it anew,
    // both under one hold of the lock.
    void replaceFile(const std::string& name, std::span<const std::uint8_t> data);
    // Whether the current folder has a child of that name (letter case ignored).
    bool has(const std::string& name);

    // Catches up with changes another program made; then container() shows the file as it is.
    void refresh();

    // Takes the backup before this object's first write to the file, or at once by backUpNow()
    // (the desktop program does that when its window is up), whichever comes first; once a run.
    void backUpBeforeFirstChange() { backupDue_ = true; }
    void backUpNow();
    // Why the backup could not be taken; empty when it was, or is still due.
    const std::string& backupProblem() const { return backupProblem_; }
    // Keeps the file locked from now until the database is closed, so that a short run needs no
    // check that another program changed the file between its operations.
    void keepLocked();
    const TAbCompoundFile& container() const;
    const std::filesystem::path& path() const { return path_; }

private:
    class BorrowedFile;
    // The file as this program last left it; the structures' bytes are the container's own.
    struct Snapshot {
        std::uint64_t tenure = 0;
        std::optional<FileIdentity> identity;
        std::uint64_t size = 0;
    };

    CustomerDatabase(std::filesystem::path path, OleDateSource clock, std::shared_ptr<DatabaseLock> lock);
    static std::shared_ptr<DatabaseLock> lockFor(const std::filesystem::path& path, std::shared_ptr<DatabaseLock> lock);

    std::unique_ptr<BorrowedFile> lend();
    void bindDiskFile(std::unique_ptr<RandomAccessFile> file);
    void letGo();
    void startNew();
    void openExisting();
    DatabaseLock::Hold holdLock();
    bool shared() const { return lock_ != nullptr; }
    template <class Operation>
    auto locked(Operation&& operation);

    void beforeWrite();
    Snapshot takeSnapshot() const;
    bool changedSince(const Snapshot& seen) const;
    void remember();
    void reloadIfChanged();
    void reload();
    std::vector<std::string> currentFolderNames() const;
    void enterFolders(const std::vector<std::string>& names);

    std::filesystem::path path_;
    OleDateSource clock_;
    std::shared_ptr<DatabaseLock> lock_;
    std::unique_ptr<RandomAccessFile> file_;
    std::optional<FileIdentity> fileIdentity_;
    BorrowedFile* lent_ = nullptr;
    std::unique_ptr<TAbCompoundFile> container_;
    std::optional<Snapshot> seen_;
    bool backupDue_ = false;
    std::string backupProblem_;
    std::optional<DatabaseLock::Hold> kept_;
};

} // namespace kvt
