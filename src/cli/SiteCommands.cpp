/*
 * Creates, shows, edits, converts and compares site files, and passes the reservation commands on.
 * runSiteCommand picks a handler by the first word, and the handler works on sites held in memory,
 * saving only after its other steps have succeeded. Site texts are in the Western code page, so
 * they are converted to UTF-8 for plain output and assignments are converted from it. Creating and
 * changing a site need a login; showing, converting and comparing do not.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Database.h"
#include "cli/GroupUsage.h"
#include "cli/LoginCheck.h"
#include "cli/SiteIo.h"
#include "cli/SiteJson.h"
#include "database/NewSite.h"
#include "model/ConfigurationStream.h"
#include "model/FieldLeaf.h"
#include "model/SiteAssignment.h"
#include "model/SiteDiff.h"
#include "util/Latin1.h"

namespace kvt::cli {
namespace {

int siteNew(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, withLoginOptions({"usage: kvt16 site new OUT --login NAME [--db FILE]", 1, 1, {}, {}}));
    // Opened once and used twice, for the login check and for the steps that fill the new site.
    const auto database = openDatabase(args, context);
    // Either right is enough to create a site, while siteSet insists on ChangeConfiguration.
    requireLogin(args, context, *database,
                 RightsRequirement::anyOf({Right::UploadToPanel, Right::ChangeConfiguration}));
    LoadedSite site;
    runNewSiteSteps(*database, site.details, site.panel);
    saveSite(args.at(0), site, context);
    return kExitOk;
}

void printSiteText(const LoadedSite& site, std::ostream& out)
{
    const SiteDetails& d = site.details;
    out << "version: " << kConfigurationVersion << "\n";
    out << "checks: " << formatBlockChecks(d.blockChecks) << "\n";
    out << "securityCode: " << d.securityCode << "\n";
    out << "location: " << latin1ToUtf8(formatLeafValue(d.location)) << "\n";
    out << "phone: " << latin1ToUtf8(formatLeafValue(d.phone)) << "\n";
    for (const auto& line : site.panel.misc.notes())
        out << "note: " << latin1ToUtf8(formatLeafValue(line)) << "\n";
    // Prints a line for each leaf of each field of each record, as store[index].field, the leaf's
    // suffix and the value. The index counts from 0 within its store.
    for (const RecordStore* store : site.panel.stores())
        for (size_t i = 0; i < store->count(); ++i)
            for (const FieldDef* f : store->layout().fields)
                for (const FieldLeaf& leaf : leavesOf(*f))
                    out << store->layout().storeName << '[' << i << "]." << f->name << leaf.suffix << ": "
                        << latin1ToUtf8(formatLeafValue(readLeaf(store->record(i), *f, leaf))) << "\n";
}

int siteShow(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 site show FILE [--json]", 1, 1, {"--json"}, {}});
    LoadedSite site = loadSite(args.at(0), context);
    // The JSON goes on a single line with non-ASCII characters left as UTF-8; the replace handler
    // substitutes bytes that are not valid UTF-8, where the default would throw.
    if (args.flag("--json"))
        context.out
            << siteToJson(site.details, site.panel).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
    else
        printSiteText(site, context.out);
    return kExitOk;
}

int siteSet(const std::vector<std::string>& words, Context& context)
{
    // Needs the file and at least one assignment, with no upper limit on how many follow.
    Arguments args(
        words,
        withLoginOptions({"usage: kvt16 site set FILE ASSIGNMENT... --login NAME [--db FILE]", 2, SIZE_MAX, {}, {}}));
    requireLogin(args, context, RightsRequirement::allOf({Right::ChangeConfiguration}));
    LoadedSite site = loadSite(args.at(0), context);
    // Assignments are applied in the order given, to the site in memory. If the third of four
    // fails, the exception skips saveSite and the file keeps its old contents, without the first
    // two.
    for (size_t i = 1; i < args.positional().size(); ++i) {
        auto assignment = utf8ToLatin1(args.at(i));
        if (!assignment)
            throw CommandError(args.at(i) + ": only characters of the Western code page can be stored");
        try {
            applyAssignment(*assignment, site.details, site.panel);
        } catch (const AssignmentError& e) {
            // The assignment was handed over in the Western code page, so the message is converted
            // back for the terminal.
            throw CommandError(latin1ToUtf8(e.what()));
        }
    }
    saveSite(args.at(0), site, context);
    return kExitOk;
}

// The conversion lies entirely in loadSite and saveSite; the site is not altered between them.
int siteConvert(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 site convert IN OUT", 2, 2, {}, {}});
    LoadedSite site = loadSite(args.at(0), context);
    saveSite(args.at(1), site, context);
    return kExitOk;
}

int siteDiff(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 site diff A B", 2, 2, {}, {}});
    LoadedSite a = loadSite(args.at(0), context);
    LoadedSite b = loadSite(args.at(1), context);
    auto lines = diffSites(a.details, a.panel, b.details, b.panel);
    for (const auto& line : lines)
        context.out << latin1ToUtf8(line) << "\n";
    // Differences have an exit status of their own, so a script can compare two sites without
    // reading the lines.
    return lines.empty() ? kExitOk : kExitDiffer;
}

} // namespace

int runSiteCommand(const std::vector<std::string>& words, Context& context)
{
    // Checked first, because the lines below read words[0].
    if (words.empty())
        throw UsageError("missing command", kSiteUsage);
    if (words[0] == "--help")
        throw HelpRequested(kSiteUsage);
    // Drops the command word, so a handler's first argument is at index 0: for "set FILE X",
    // args.at(0) is FILE and the assignments start at 1.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const std::string& command = words[0];
    if (command == "new")
        return siteNew(rest, context);
    if (command == "show")
        return siteShow(rest, context);
    if (command == "set")
        return siteSet(rest, context);
    if (command == "convert")
        return siteConvert(rest, context);
    if (command == "diff")
        return siteDiff(rest, context);
    // Reservation commands keep their word as a separate argument, because runReservationCommand
    // chooses among them again.
    if (isReservationCommand(command))
        return runReservationCommand(command, rest, context);
    throw UsageError("unknown command site " + command, kSiteUsage);
}

} // namespace kvt::cli
