#include "database/CustomerDatabase.h"

#include "database/DatabaseBackup.h"
#include "database/DiskFile.h"
#include "database/ECompoundFileError.h"
#include "database/FileLst.h"
#include "util/FileIo.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

namespace kvt {

// The container writes through this: when the container object is replaced because another
// program changed the file, the old object is cut off first, so that closing it cannot write its
// stale directory and table over the new ones.
class CustomerDatabase::BorrowedFile : public RandomAccessFile {
public:
    BorrowedFile(RandomAccessFile& target, CustomerDatabase& owner) : target_(&target), owner_(&owner) {}

    void detach() { target_ = nullptr; }

    std::uint64_t size() const override { return target_ ? target_->size() : 0; }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override
    {
        return target_ ? target_->readAt(offset, out) : 0;
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override
    {
        if (!target_)
            return;
        owner_->beforeWrite();
        target_->writeAt(offset, data);
    }
    void flush() override
    {
        if (target_)
            target_->flush();
    }

private:
    RandomAccessFile* target_;
    CustomerDatabase* owner_;
};

CustomerDatabase::CustomerDatabase(std::filesystem::path path, OleDateSource clock, std::shared_ptr<DatabaseLock> lock)
    : path_(std::move(path)), clock_(std::move(clock)), lock_(std::move(lock))
{
}

std::shared_ptr<DatabaseLock> CustomerDatabase::lockFor(const std::filesystem::path& path,
                                                        std::shared_ptr<DatabaseLock> lock)
{
    return lock ? std::move(lock) : std::make_shared<DatabaseLock>(path);
}

std::unique_ptr<CustomerDatabase> CustomerDatabase::create(const std::filesystem::path& path, OleDateSource clock,
                                                           std::shared_ptr<DatabaseLock> lock)
{
    std::unique_ptr<CustomerDatabase> database(new CustomerDatabase(path, std::move(clock), lockFor(path, lock)));
    auto hold = database->holdLock();
    database->bindDiskFile(DiskFile::create(path.string()));
    database->startNew();
    database->remember();
    return database;
}

std::unique_ptr<CustomerDatabase> CustomerDatabase::open(const std::filesystem::path& path, OleDateSource clock,
                                                         std::shared_ptr<DatabaseLock> lock, Backup backup)
{
    std::unique_ptr<CustomerDatabase> database(new CustomerDatabase(path, std::move(clock), lockFor(path, lock)));
    database->backupDue_ = backup == Backup::BeforeFirstChange;
    auto hold = database->holdLock();
    database->bindDiskFile(DiskFile::openExisting(path.string()));
    database->openExisting();
    database->remember();
    return database;
}

std::unique_ptr<CustomerDatabase> CustomerDatabase::createOn(std::unique_ptr<RandomAccessFile> file,
                                                             OleDateSource clock)
{
    std::unique_ptr<CustomerDatabase> database(new CustomerDatabase({}, std::move(clock), nullptr));
    database->file_ = std::move(file);
    database->startNew();
    return database;
}

std::unique_ptr<CustomerDatabase> CustomerDatabase::openOn(std::unique_ptr<RandomAccessFile> file, OleDateSource clock)
{
    std::unique_ptr<CustomerDatabase> database(new CustomerDatabase({}, std::move(clock), nullptr));
    database->file_ = std::move(file);
    database->openExisting();
    return database;
}

CustomerDatabase::~CustomerDatabase()
{
    try {
        close();
    } catch (...) {
        // Every change was written through already; a destructor cannot report.
    }
}

void CustomerDatabase::close()
{
    if (!container_)
        return;
    try {
        auto hold = holdLock();
        // Every change writes its structures as it goes; only one that stopped half way leaves
        // something for closing to write, over what another program may have written since.
        if (container_->closeWrites())
            reloadIfChanged();
        container_->Close();
        // Closing let go of the file it was lent.
        lent_ = nullptr;
    } catch (...) {
        letGo();
        throw;
    }
    letGo();
}

void CustomerDatabase::letGo()
{
    kept_.reset();
    if (lent_)
        lent_->detach();
    container_.reset();
    lent_ = nullptr;
    file_.reset();
}

std::unique_ptr<CustomerDatabase::BorrowedFile> CustomerDatabase::lend()
{
    return std::make_unique<BorrowedFile>(*file_, *this);
}

void CustomerDatabase::bindDiskFile(std::unique_ptr<RandomAccessFile> file)
{
    file_ = std::move(file);
    fileIdentity_ = identityOf(path_);
}

void CustomerDatabase::startNew()
{
    auto lent = lend();
    BorrowedFile* borrowed = lent.get();
    container_ = std::make_unique<TAbCompoundFile>(std::move(lent), kVolumeLabel, kBlockSize, clock_);
    lent_ = borrowed;
    for (const FileLstItem folder : kDatabaseFolders)
        container_->AddFolder(fileLstText(FileLst(), folder));
}

void CustomerDatabase::openExisting()
{
    auto fresh = std::make_unique<TAbCompoundFile>(std::string(), std::string(), kBlockSize, clock_);
    auto lent = lend();
    BorrowedFile* borrowed = lent.get();
    fresh->Open(std::move(lent));
    container_ = std::move(fresh);
    lent_ = borrowed;
}

DatabaseLock::Hold CustomerDatabase::holdLock() { return lock_ ? lock_->hold() : DatabaseLock::Hold(); }

const TAbCompoundFile& CustomerDatabase::container() const
{
    if (!container_)
        throw std::logic_error("the customer database is closed");
    return *container_;
}

template <class Operation>
auto CustomerDatabase::locked(Operation&& operation)
{
    auto hold = holdLock();
    reloadIfChanged();
    if (!container_)
        throw std::logic_error("the customer database is closed");
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Operation&>>) {
            operation();
            remember();
        } else {
            auto result = operation();
            remember();
            return result;
        }
    } catch (...) {
        // What this object holds may no longer match the file: look again next time.
        seen_.reset();
        throw;
    }
}

void CustomerDatabase::setCurrentDirectory(const std::string& path)
{
    locked([&] { container_->SetCurrentDirectory(path); });
}

bool CustomerDatabase::addFile(const std::string& name, std::span<const std::uint8_t> data)
{
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ECompoundFileError(CompoundFileFault::SizeExceeded);
    return locked([&] { return container_->AddFile(name, data, static_cast<std::int32_t>(data.size())); });
}

std::vector<std::uint8_t> CustomerDatabase::openFile(const std::string& name)
{
    return locked([&] {
        std::vector<std::uint8_t> data;
        container_->OpenFile(name, data);
        return data;
    });
}

void CustomerDatabase::deleteFile(const std::string& name)
{
    locked([&] { container_->DeleteFile(name); });
}

void CustomerDatabase::addFolder(const std::string& name)
{
    locked([&] { container_->AddFolder(name); });
}

void CustomerDatabase::replaceFile(const std::string& name, std::span<const std::uint8_t> data)
{
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ECompoundFileError(CompoundFileFault::SizeExceeded);
    locked([&] {
        const TMultiNode* current = container_->rootDir().Current();
        if (current && current->findChild(TAbRootDir::fileNameOf(name)))
            container_->DeleteFile(TAbRootDir::fileNameOf(name));
        container_->AddFile(name, data, static_cast<std::int32_t>(data.size()));
    });
}

bool CustomerDatabase::has(const std::string& name)
{
    return locked([&] {
        const TMultiNode* current = container_->rootDir().Current();
        return current != nullptr && current->findChild(TAbRootDir::folderNameOf(name)) != nullptr;
    });
}

void CustomerDatabase::refresh()
{
    locked([] {});
}

void CustomerDatabase::beforeWrite()
{
    if (!backupDue_ || path_.empty())
        return;
    // Whatever fails, this write goes ahead: the backup is a second copy, and a run that cannot
    // make one must still be able to save its work. The operator is told.
    backupDue_ = false;
    try {
        writeBackup(path_);
    } catch (const FileError& error) {
        backupProblem_ = error.what();
    }
}

void CustomerDatabase::backUpNow()
{
    if (!backupDue_ || !container_)
        return;
    auto hold = holdLock();
    beforeWrite();
}

void CustomerDatabase::keepLocked()
{
    if (lock_ && !kept_)
        kept_.emplace(*lock_);
}

// Any change by another program rewrites the directory or the table (an entry's data is only
// reached through them), and every link of every chain lies in the table's blocks: so the
// system block, the directory's blocks and the table's blocks as this program last wrote or read
// them (the container remembers those) tell whether the file is still the one it knows.
CustomerDatabase::Snapshot CustomerDatabase::takeSnapshot() const
{
    return Snapshot{lock_->tenure(), identityOf(path_), file_->size()};
}

bool CustomerDatabase::changedSince(const Snapshot& seen) const
{
    // Held without a break since the snapshot: nobody else can have written.
    if (lock_->held() && lock_->tenure() == seen.tenure)
        return false;
    return identityOf(path_) != seen.identity || file_->size() != seen.size || !container_->fileHoldsStoredStructures();
}

void CustomerDatabase::remember()
{
    if (shared())
        seen_ = takeSnapshot();
}

void CustomerDatabase::reloadIfChanged()
{
    if (!shared())
        return;
    if (!container_ || !seen_ || changedSince(*seen_))
        reload();
}

void CustomerDatabase::reload()
{
    const std::vector<std::string> folders = container_ ? currentFolderNames() : std::vector<std::string>{};
    if (lent_)
        lent_->detach();
    container_.reset();
    lent_ = nullptr;
    seen_.reset();
    if (!file_ || identityOf(path_) != fileIdentity_) {
        // The file was replaced (its backup restored, or deleted and created anew).
        file_.reset();
        bindDiskFile(DiskFile::openExisting(path_.string()));
    }
    openExisting();
    enterFolders(folders);
    remember();
}

std::vector<std::string> CustomerDatabase::currentFolderNames() const
{
    std::vector<std::string> names;
    for (const TMultiNode* node = container_->rootDir().Current(); node && node->parent(); node = node->parent())
        names.insert(names.begin(), node->name());
    return names;
}

void CustomerDatabase::enterFolders(const std::vector<std::string>& names)
{
    std::string path = kRootPath;
    for (std::size_t i = 0; i < names.size(); ++i)
        path += (i == 0 ? "" : "\\") + names[i];
    container_->SetCurrentDirectory(path);
}

} // namespace kvt
