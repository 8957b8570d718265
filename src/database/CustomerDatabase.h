#pragma once
// The customer database (the CF file): a container file with the root entries "default" (the
// default configuration) and "preferences" (the operator logins) and the folders
// "Configurations", "Events" and "Languages". Every change is written through at once.
//
// The file may sit on a shared folder where another copy of the program writes it as well. So
// every operation holds the file's lock and, when another program changed the file since this
// one last looked, first loads its directory and table again; without that, this program would
// write its stale directory over the other's entries.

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
    // std::system_error when it cannot be opened at all.
    static std::unique_ptr<CustomerDatabase> open(const std::filesystem::path& path, OleDateSource clock,
                                                  std::shared_ptr<DatabaseLock> lock = {});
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
    const TAbCompoundFile& container() const;
    const std::filesystem::path& path() const { return path_; }

private:
    class BorrowedFile;
    struct Snapshot {
        std::optional<FileIdentity> identity;
        std::uint64_t size = 0;
        std::vector<std::int32_t> blocks;
        std::vector<std::uint8_t> bytes;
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

    std::vector<std::uint8_t> readBlocks(const std::vector<std::int32_t>& blocks) const;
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
};

} // namespace kvt
