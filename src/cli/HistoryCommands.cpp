/*
 * Lists, shows, exports, compares and checks the records of the site history. Handlers parse their
 * words first, so wrong usage ends a command before the history is opened. All but historyCheck
 * then build an OpenHistory, which checks the login, opens the history kept in the data folder and
 * lends them the database; their look-ups go through its call(), where the history's exceptions
 * become command errors. historyCheck works on SiteHistory directly and reports damage as its
 * result.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/GroupUsage.h"
#include "cli/HistoryText.h"
#include "cli/LoginCheck.h"
#include "cli/SiteIo.h"
#include "history/HistoryError.h"
#include "history/HistoryExchange.h"
#include "history/HistoryQueries.h"
#include "history/SiteHistory.h"
#include "model/PanelDefinition.h"
#include "protocol/PanelIdentity.h"

#include <charconv>
#include <exception>
#include <memory>

namespace kvt::cli {
namespace {

// Viewing the history needs the rights that loading a configuration needs.
const RightsRequirement kViewRights = RightsRequirement::anyOf({Right::ViewConfiguration, Right::ChangeConfiguration});

int64_t recordNumber(const std::string& text, const Arguments& args)
{
    int64_t id = 0;
    // from_chars stops at the first character that is not part of the number, so the end reached
    // is compared with the end of the text: "12" gives 12, while "12a" stops after the 2 and is
    // refused. Empty text, a leading space or plus sign, and a number too large for int64_t are
    // refused as well, and id < 1 rules out 0 and negative numbers.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id < 1)
        throw UsageError("a record is named by its number, not " + text, args.usage());
    return id;
}

// Logs in, then opens the history; what the opening mended is told on the error stream.
class OpenHistory {
public:
    OpenHistory(const Arguments& args, Context& context) : history_(context.dataFolder)
    {
        requireLogin(args, context, kViewRights);
        try {
            // The first use creates or opens the file, and what goes wrong here is not limited to
            // the history's own exceptions, so std::exception is caught and the file is named in
            // the message.
            database_ = &history_.database(historyNow());
        } catch (const std::exception& e) {
            throw CommandError(history_.file().string() + ": " + e.what());
        }
        if (const std::string notice = describeOpening(*database_); !notice.empty())
            context.err << "kvt16: " << notice << "\n";
    }
    HistoryDatabase& operator*() { return *database_; }
    HistoryDatabase* operator->() { return database_; }

    // Runs a look-up, turning the history's failures into command errors.
    template <typename Action>
    auto call(Action&& action) -> decltype(action())
    {
        // HistoryDamaged is listed first so that it gets the message naming the way out, history
        // check. Exceptions of other kinds pass through unchanged.
        try {
            return action();
        } catch (const HistoryDamaged& e) {
            // Opening reads only the first pages; damage further in shows when it is read.
            throw CommandError(history_.file().string() + " is damaged (" + e.what() +
                               "); kvt16 history check sets it aside and starts a new one");
        } catch (const HistoryError& e) {
            throw CommandError(e.what());
        }
    }

private:
    SiteHistory history_;
    // Borrowed from history_, which must live as long as it is used. The constructor either sets
    // it or throws, so the operators above need no null test.
    HistoryDatabase* database_ = nullptr;
};

int historyList(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words,
        withLoginOptions(
            {"usage: kvt16 history ls [--site NAME] [--json] --login NAME [--db FILE]", 0, 0, {"--json"}, {"--site"}}));
    OpenHistory history(args, context);
    const auto site = args.option("--site");
    const auto records = history.call([&] { return site ? history->list(*site) : history->list(); });
    // With --json each record is an object on its own line, not an element of one array, so an
    // empty result prints nothing in either form.
    for (const HistoryRecord& record : records)
        context.out << (args.flag("--json") ? historyJson(record).dump() : historyLine(record)) << "\n";
    return kExitOk;
}

// Ends right after the change count, because historyShow goes on with the conflict line and the
// changed fields.
void printRecordText(const HistoryRecord& record, std::ostream& out)
{
    const HistoryFacts& f = record.facts;
    out << "id: " << record.id << "\n"
        << "time: " << localTimeText(f.time) << "\n"
        << "kind: " << transferKindName(f.kind) << "\n"
        << "operator: " << f.operatorName << "\n"
        << "site: " << f.site << "\n"
        << "location: " << f.location << "\n"
        << "version: " << formatPanelVersion(f.panelVersion) << "\n"
        << "checks: " << formatBlockChecks(f.panelChecks) << "\n"
        << "configuration: " << (record.hasConfiguration ? "yes" : "no") << "\n"
        << "changes: " << record.changeCount << "\n";
}

int historyShow(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words,
        withLoginOptions({"usage: kvt16 history show ID [--json] --login NAME [--db FILE]", 1, 1, {"--json"}, {}}));
    const int64_t id = recordNumber(args.at(0), args);
    OpenHistory history(args, context);
    // An unknown number gives an empty result, which is tested before the changes and the conflict
    // mark are asked for under the same id.
    const auto record = history.call([&] { return history->find(id); });
    if (!record)
        throw CommandError("there is no history record " + std::to_string(id));
    const auto lines = history.call([&] { return history->changes(id); });
    // A site version that lost a conflict in the company database, kept whole.
    const bool conflict = history.call([&] { return isConflictRecord(*history, id); });
    if (args.flag("--json")) {
        // changedFields is present even when there are no changes, but conflict is written only
        // when it is true, so a reader must take its absence as no. The text form below treats the
        // conflict line the same way.
        nlohmann::json shown = historyJson(*record);
        shown["changedFields"] = lines;
        if (conflict)
            shown["conflict"] = true;
        context.out << shown.dump() << "\n";
        return kExitOk;
    }
    printRecordText(*record, context.out);
    if (conflict)
        context.out << "conflict: yes\n";
    for (const auto& line : lines)
        context.out << line << "\n";
    return kExitOk;
}

int historyGet(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words,
        withLoginOptions({"usage: kvt16 history get ID --out FILE --login NAME [--db FILE]", 1, 1, {}, {"--out"}}));
    const int64_t id = recordNumber(args.at(0), args);
    const std::string out = args.required("--out");
    try {
        // Called only for its exception; the kind returned is dropped. An OUT whose kind is
        // refused thus counts as wrong usage and is reported before the login check and before any
        // record is read.
        siteFileKind(out);
    } catch (const std::exception& e) {
        throw UsageError(e.what(), args.usage());
    }
    OpenHistory history(args, context);
    auto site = std::make_unique<LoadedSite>();
    history.call([&] { loadRecordedConfiguration(*history, id, site->details, site->panel); });
    // Reached only once the configuration has loaded, so a record that cannot be read writes no
    // file. It stands outside history.call because a failure to save is not a failure of the
    // history.
    saveSite(out, *site, context);
    return kExitOk;
}

int historyDiff(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words,
                   withLoginOptions({"usage: kvt16 history diff ID1 ID2 --login NAME [--db FILE]", 2, 2, {}, {}}));
    const int64_t from = recordNumber(args.at(0), args);
    const int64_t to = recordNumber(args.at(1), args);
    OpenHistory history(args, context);
    // The differences are fetched once, before the first line is printed, so a failed look-up
    // prints none of them. The order of the numbers is kept: "history diff 3 7" compares from
    // record 3 to record 7.
    for (const auto& line : history.call([&] { return recordedDifferences(*history, from, to); }))
        context.out << line << "\n";
    return kExitOk;
}

// Opening reads only the header and the schema; this reads every page. A damaged file is set
// aside whole and a new one started, as opening does.
int historyCheck(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, withLoginOptions({"usage: kvt16 history check --login NAME [--db FILE]", 0, 0, {}, {}}));
    requireLogin(args, context, kViewRights);
    // OpenHistory is not used here: its constructor would open the database and print its own
    // notice before the check had run.
    SiteHistory history(context.dataFolder);
    HistoryCheck check;
    try {
        check = history.check(historyNow());
    } catch (const std::exception& e) {
        throw CommandError(history.file().string() + ": " + e.what());
    }
    if (check.problems.empty()) {
        context.out << history.file().string() << ": sound\n";
        return kExitOk;
    }
    // The problems go to the output and the notice becomes the error, so a damaged history ends in
    // a failing status even though a new file has taken its place. A script can therefore rely on
    // the status alone.
    for (const auto& problem : check.problems)
        context.out << problem << "\n";
    throw CommandError(check.notice);
}

} // namespace

// No command changes or deletes a record: the history is an audit trail.
int runHistoryCommand(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kHistoryUsage);
    if (words[0] == "--help")
        throw HelpRequested(kHistoryUsage);
    // Handlers see only the words after the command, so in "history show 5" args.at(0) is 5.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (words[0] == "ls")
        return historyList(rest, context);
    if (words[0] == "show")
        return historyShow(rest, context);
    if (words[0] == "get")
        return historyGet(rest, context);
    if (words[0] == "diff")
        return historyDiff(rest, context);
    if (words[0] == "check")
        return historyCheck(rest, context);
    throw UsageError("unknown command history " + words[0], kHistoryUsage);
}

} // namespace kvt::cli
