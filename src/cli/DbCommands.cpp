/*
 * Lists, reads, adds and deletes entries of the customer database. runDbCommand picks a handler by
 * the first word; the handler parses its words, opens the database with the lock held for the
 * whole run and turns the path into Latin-1, as the container's names are kept. Handlers that
 * change something check the login before they touch the container. All but the listing then make
 * the parent the current folder and work on the last name alone, so enterParentOf must run before
 * childOfCurrent, guardOf and the calls that read, add or delete by name.
 */
#include "cli/DbCommands.h"

#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Database.h"
#include "cli/GroupUsage.h"
#include "cli/LoginCheck.h"
#include "database/CaseBlindName.h"
#include "database/ContainerPath.h"
#include "database/TAbDirectoryEntry.h"
#include "util/FileIo.h"
#include "util/Latin1.h"

#include <optional>

namespace kvt::cli {
namespace {

// A character without a one-byte code, such as a Cyrillic letter, is refused rather than replaced,
// since a replacement would silently name a different entry.
std::string latin1PathOf(const std::string& path)
{
    const auto converted = utf8ToLatin1(path);
    if (!converted)
        throw CommandError(path + ": only characters of the Western code page can name an entry");
    return *converted;
}

// Takes a path that is already Latin-1, hence the conversion back to UTF-8 for the message. The
// reference points into the container's tree, so it must not outlive the database.
const TMultiNode& requireNode(CustomerDatabase& database, const std::string& path)
{
    // Refresh comes before the look-up, so that the node returned is taken from the refreshed tree
    // and not from an earlier one.
    database.refresh();
    const TMultiNode* node = findContainerNode(database.container().rootDir(), path);
    if (!node)
        throw CommandError(latin1ToUtf8(path) + ": no such folder or entry in the customer database");
    return *node;
}

const TMultiNode& requireFolder(CustomerDatabase& database, const std::string& path)
{
    const TMultiNode& node = requireNode(database, path);
    if (!node.isFolder())
        throw CommandError(latin1ToUtf8(path) + ": is an entry, not a folder");
    return node;
}

// The folder that holds PATH's last name, made the database's current folder; the name.
std::string enterParentOf(CustomerDatabase& database, const std::string& path)
{
    // For \Configurations\Smith the name is Smith and the folder part leads to Configurations. An
    // empty last name, "." and ".." are refused because they stand for a folder reached by the
    // path, not for a child that could be read, added or deleted.
    const ContainerPathParts parts = splitContainerPath(path);
    if (parts.name.empty() || parts.name == "." || parts.name == "..")
        throw CommandError(latin1ToUtf8(path) + ": names no entry");
    const TMultiNode& folder = requireFolder(database, parts.folder);
    // The path is rebuilt from the node found, so the current folder is set as the tree spells it
    // and not as the user typed it.
    database.setCurrentDirectory(containerPathOf(folder));
    return parts.name;
}

// Null covers two cases, no current folder and no child of that name, and the callers treat them
// alike. The child may be a folder, so a caller that wants an entry must still test isFolder().
const TMultiNode* childOfCurrent(CustomerDatabase& database, const std::string& name)
{
    const TMultiNode* current = database.container().rootDir().Current();
    return current ? current->findChild(name) : nullptr;
}

// A new name must be stored as given: the container would cut it or read part of it as a path.
void checkNewName(const CustomerDatabase& database, const std::string& name)
{
    // Latin-1 has one byte per character, so size() counts characters. A name of exactly kNameSize
    // characters still passes.
    if (name.size() > TAbDirectoryEntry::kNameSize)
        throw CommandError(latin1ToUtf8(name) + ": a name holds at most " +
                           std::to_string(TAbDirectoryEntry::kNameSize) + " characters");
    // The explicit length 3 keeps the NUL in the set of characters searched for. Without it the
    // set would end at the backslash, and a name holding a NUL would pass.
    if (name.find_first_of(std::string(":\\\0", 3)) != std::string::npos)
        throw CommandError(latin1ToUtf8(name) + ": a name cannot hold ':' or '\\'");
    // Refused in whichever folder the new name would go, by an exact comparison with the root's
    // own name.
    const TMultiNode* root = database.container().rootDir().Root();
    if (root && name == root->name())
        throw CommandError(latin1ToUtf8(name) + ": is the name of the database's root folder");
}

// The root entries hold the logins and the defaults: changing them through the container needs
// the right that guards them in the program, besides the command's own.
std::optional<RightsRequirement> guardOf(const CustomerDatabase& database, const std::string& name)
{
    // A current folder that has a parent is not the root, so its entries have no guard: an entry
    // called like the preferences inside \Configurations gives nullopt.
    const TMultiNode* current = database.container().rootDir().Current();
    if (!current || current->parent())
        return std::nullopt;
    // Compared without regard to case, so typing the name in capitals does not get round the
    // guard.
    if (equalCaseBlind(name, CustomerDatabase::kPreferencesEntry))
        return RightsRequirement::allOf({Right::CreateModifyLogins});
    if (equalCaseBlind(name, CustomerDatabase::kDefaultEntry))
        return RightsRequirement::allOf({Right::UpdateDefaults});
    return std::nullopt;
}

// Call this after enterParentOf, because guardOf judges the name by the current folder. A name
// without a guard passes; otherwise the login must hold the guarding right in addition to the one
// the command asked for at its start.
void requireGuard(const CustomerDatabase& database, const std::string& name, const OperatorLogin& login)
{
    const auto guard = guardOf(database, name);
    if (guard && !guard->isMetBy(login))
        throw CommandError("the login " + latin1ToUtf8(login.name) + " does not hold " + guard->describeMissing(login) +
                           ", which changing \\" + latin1ToUtf8(name) + " needs");
}

// Needs no login. A folder prints as D and its name, an entry as F, its name, its size and its
// compressed size, so an entry Smith of 4096 bytes packed into 1200 gives "F Smith 4096 1200".
int dbLs(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 db ls [PATH] [--db FILE]", 0, 1, {}, {kDbOption}});
    const auto database = openDatabase(args, context, DatabaseLocking::WholeRun);
    const std::string path =
        args.positional().empty() ? std::string(CustomerDatabase::kRootPath) : latin1PathOf(args.at(0));
    const TMultiNode& folder = requireFolder(*database, path);
    for (std::size_t i = 0; i < folder.childCount(); ++i) {
        const TMultiNode& child = folder.child(i);
        if (child.isFolder())
            context.out << "D " << latin1ToUtf8(child.name()) << "\n";
        else
            context.out << "F " << latin1ToUtf8(child.name()) << " " << child.entry().Size << " "
                        << child.entry().CompressedSize << "\n";
    }
    return kExitOk;
}

int dbGet(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 db get PATH --out FILE [--db FILE]", 1, 1, {}, {"--out", kDbOption}});
    // Asked for before openDatabase, which can create a missing database, so a forgotten --out
    // ends the command first.
    const std::string out = args.required("--out");
    const auto database = openDatabase(args, context, DatabaseLocking::WholeRun);
    const std::string path = latin1PathOf(args.at(0));
    const std::string name = enterParentOf(*database, path);
    const TMultiNode* entry = childOfCurrent(*database, name);
    if (!entry)
        throw CommandError(args.at(0) + ": no such entry in the customer database");
    if (entry->isFolder())
        throw CommandError(args.at(0) + ": is a folder");
    try {
        // The entry is read in full as an argument, before the writing starts, so a failed read
        // leaves OUT as it was.
        writeFileAtomically(out, database->openFile(name));
    } catch (const std::exception& e) {
        throw CommandError(args.at(0) + ": " + e.what());
    }
    return kExitOk;
}

int dbPut(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, withLoginOptions({"usage: kvt16 db put PATH FILE --login NAME [--db FILE]", 2, 2, {}, {}}));
    const auto database = openDatabase(args, context, DatabaseLocking::WholeRun);
    const OperatorLogin login =
        requireLogin(args, context, *database, RightsRequirement::allOf({Right::ChangeConfiguration}));
    std::vector<std::uint8_t> data;
    try {
        // FILE is read before the current folder is moved or anything is added, so an unreadable
        // file leaves no half-made entry.
        data = readWholeFile(args.at(1));
    } catch (const std::exception& e) {
        throw CommandError(args.at(1) + ": " + e.what());
    }
    const std::string name = enterParentOf(*database, latin1PathOf(args.at(0)));
    checkNewName(*database, name);
    requireGuard(*database, name, login);
    // Put never overwrites: an existing child, folder or entry, ends the command, and a false from
    // addFile is reported the same way. Replacing an entry means removing it first, which takes
    // the DeleteConfiguration right.
    if (childOfCurrent(*database, name) || !database->addFile(name, data))
        throw CommandError(args.at(0) + ": already exists in the customer database");
    // Asked after the change, since the backup is taken just before the first change of a run. A
    // failed backup is only a notice; the exit status stays kExitOk.
    reportBackupProblem(*database, context);
    return kExitOk;
}

int dbRm(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, withLoginOptions({"usage: kvt16 db rm PATH --login NAME [--db FILE]", 1, 1, {}, {}}));
    const auto database = openDatabase(args, context, DatabaseLocking::WholeRun);
    const OperatorLogin login =
        requireLogin(args, context, *database, RightsRequirement::allOf({Right::DeleteConfiguration}));
    const std::string name = enterParentOf(*database, latin1PathOf(args.at(0)));
    const TMultiNode* entry = childOfCurrent(*database, name);
    if (!entry)
        throw CommandError(args.at(0) + ": no such entry in the customer database");
    // With folders refused here, a folder made by mkdir cannot be removed by the db commands.
    if (entry->isFolder())
        throw CommandError(args.at(0) + ": is a folder; only entries are deleted");
    // Deleting the preferences entry in the root thus takes both DeleteConfiguration and
    // CreateModifyLogins.
    requireGuard(*database, name, login);
    database->deleteFile(name);
    reportBackupProblem(*database, context);
    return kExitOk;
}

int dbMkdir(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, withLoginOptions({"usage: kvt16 db mkdir PATH --login NAME [--db FILE]", 1, 1, {}, {}}));
    const auto database = openDatabase(args, context, DatabaseLocking::WholeRun);
    // The login returned is dropped because no later step here asks for it; the call matters for
    // the exception it throws.
    requireLogin(args, context, *database, RightsRequirement::allOf({Right::ChangeConfiguration}));
    const std::string name = enterParentOf(*database, latin1PathOf(args.at(0)));
    checkNewName(*database, name);
    // Rules out entries as well as folders of that name, so addFolder gets a name that is free.
    if (childOfCurrent(*database, name))
        throw CommandError(args.at(0) + ": already exists in the customer database");
    database->addFolder(name);
    reportBackupProblem(*database, context);
    return kExitOk;
}

} // namespace

int runDbCommand(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kDbUsage);
    if (words[0] == "--help")
        throw HelpRequested(kDbUsage);
    // Handlers count from the word after the command: for "db get \Smith --out f" they receive
    // \Smith, --out and f, and args.at(0) is the path.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const std::string& command = words[0];
    if (command == "ls")
        return dbLs(rest, context);
    if (command == "get")
        return dbGet(rest, context);
    if (command == "put")
        return dbPut(rest, context);
    if (command == "rm")
        return dbRm(rest, context);
    if (command == "mkdir")
        return dbMkdir(rest, context);
    throw UsageError("unknown command db " + command, kDbUsage);
}

} // namespace kvt::cli
