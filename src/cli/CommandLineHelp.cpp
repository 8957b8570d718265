/*
 * Assembles the full help text from the usage texts that the groups print themselves, so that a
 * usage line is written in one place only. Each group's text is split into command lines and
 * notes, and each command line is then matched by its leading words to a one-line summary. The
 * match is purely textual: a command renamed in its usage text but not in kSummaries loses its
 * summary without any error.
 */
#include "cli/CommandLineHelp.h"

#include "cli/GroupUsage.h"

#include <sstream>
#include <string_view>
#include <vector>

namespace kvt::cli {
namespace {

constexpr const char* kIntroduction =
    "usage: kvt16 GROUP COMMAND [ARGUMENTS] [--data DIR]\n"
    "The command-line companion of kvt16i: sites, memory images, events, the panel, the\n"
    "simulated panel, the customer database, the configuration report and the site history.\n"
    "Every command takes --data DIR, the data folder (else $KVT16_DATA, else\n"
    "$XDG_DATA_HOME/kvt16i). A command with --login NAME takes the password from\n"
    "$KVT16_PASSWORD, else asks for it on the terminal; [login: N] names the rights it needs.\n"
    "Exit status: 0 success, 1 refused or failed, 2 wrong usage, 3 sites that differ\n"
    "(site diff). Run 'kvt16 GROUP --help' for the usage of one group.\n";

struct GroupHelp {
    const char* heading;
    const char* usage;
};

// The order here is the order of the sections in the help. A new group needs an entry here as well
// as a branch in the dispatcher.
constexpr GroupHelp kGroups[] = {
    {"Sites", kSiteUsage},           {"Memory image", kImageUsage},  {"Events", kEventsUsage},
    {"Panel", kPanelUsage},          {"Simulated panel", kSimUsage}, {"Customer database", kDbUsage},
    {"Report", kReportUsage},        {"History", kHistoryUsage},     {"Company database", kCompanyUsage},
    {"Synchronisation", kSyncUsage}, {"Link doctor", kDoctorUsage}};

// The command words must equal the start of the usage line after "kvt16 ", with the same single
// spaces.
struct CommandSummary {
    const char* command; // the words after "kvt16" that name it
    const char* summary;
};

constexpr CommandSummary kSummaries[] = {
    {"site new", "Make a new site from the customer database's \"default\" configuration. [login: 1 or 14]"},
    {"site show", "Print a site, one field per line, or as one JSON object."},
    {"site set", "Change fields (Store[i].Field=VALUE) and rewrite the site file. [login: 14]"},
    {"site convert", "Write IN's site to OUT in OUT's format (.C16 or .x16)."},
    {"site diff", "Print the fields that differ; exit 3 when the sites differ."},
    {"site reserve", "Reserve a site in the company database before a visit. [login: 14]"},
    {"site release", "Release a site reserved in the company database. [login: 14]"},
    {"site reservations", "List the company's reservations in force. [login: 14]"},
    {"image encode", "Write SITE's 1797-byte panel memory image and print its check values."},
    {"image decode", "Read a memory image into SITE's records, as a read from the panel does."},
    {"events show", "Print an event file (.E16, .v16, raw .bin), newest first, or as CSV."},
    {"panel info", "Print the panel's type, version, check values, code acceptance and clock. [login: 0]"},
    {"panel read", "FROM Panel: read what differs from SITE and write the result to OUT. [login: 0 and 2]"},
    {"panel write", "TO Panel: write what differs from SITE, then the security code. [login: 0 and 1]"},
    {"panel events", "Fetch the panel's events into an .E16 or .v16 file. [login: 0 and 9]"},
    {"panel clear-events", "Empty the panel's event buffer. [login: 0, 9 and 10]"},
    {"panel clock", "Set the panel's clock from this computer's and print it. [login: 0 and 8]"},
    {"panel monitor", "Print N snapshots of the panel's live state, one JSON object each. [login: 0 and 3]"},
    {"sim", "Serve a simulated panel on a pseudo-terminal linked at PATH until interrupted."},
    {"db ls", "List a folder of the customer database."},
    {"db get", "Write an entry's data to FILE."},
    {"db put", "Add FILE's bytes as a new entry. [login: 14]"},
    {"db rm", "Delete an entry. [login: 15]"},
    {"db mkdir", "Add a folder. [login: 14]"},
    {"report", "Write the configuration report as a PDF. [login: 16]"},
    {"company init", "Create or migrate the company database's schema. [login: 18]"},
    {"sync", "Exchange records, event files and sites with the company database. [login: 13 or 14]"},
    {"history ls", "List the site history's records, newest first. [login: 13 or 14]"},
    {"history show", "Print a record and the fields it changed. [login: 13 or 14]"},
    {"history get", "Write the configuration a record kept. [login: 13 or 14]"},
    {"history diff", "Print the fields that differ between two records. [login: 13 or 14]"},
    {"history check", "Read every page of the history file; set a damaged one aside. [login: 13 or 14]"},
    {"doctor", "Check the link to the panel step by step: what fails and what to do."},
};

// help2man takes a line indented this far under an indented line as that line's description.
constexpr std::string_view kSummaryIndent = "                    ";
// The lead and the indent below are both seven characters wide, which puts the "kvt16" of every
// further usage line under that of the first.
constexpr std::string_view kUsageLead = "usage: ";
constexpr std::string_view kUsageIndent = "       "; // the further usage lines of a group, under the first

struct GroupLines {
    std::vector<std::string> commands; // one usage line each, "kvt16 ..."
    std::vector<std::string> notes;    // the group's other lines
};

// Splits a group's usage text into its commands' usage lines (a usage wrapped onto a second line
// joined again) and the notes after them.
GroupLines splitGroup(const std::string& text)
{
    // For example, "usage: kvt16 a X", then seven spaces and "kvt16 b", then a deeper indented
    // "[--c]" give the commands "kvt16 a X" and "kvt16 b [--c]" and no notes.
    GroupLines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // The view points into line, which the next pass overwrites, so whatever is kept has to be
        // copied into a string.
        const std::string_view view(line);
        if (view.starts_with(kUsageLead)) {
            lines.commands.emplace_back(view.substr(kUsageLead.size()));
        } else if (view.starts_with(kUsageIndent) && view.substr(kUsageIndent.size()).starts_with("kvt16 ")) {
            // Needs "kvt16 " right after the seven spaces. A wrapped line is indented too, but it
            // starts with a bracket and falls through to the next test.
            lines.commands.emplace_back(view.substr(kUsageIndent.size()));
        } else if (const size_t first = view.find_first_not_of(' ');
                   first != std::string_view::npos && view[first] == '[' && !lines.commands.empty()) {
            // A wrapped usage is recognised by '[' as its first non-blank character, so usage
            // texts may only be broken before an optional part. The leading spaces shrink to one.
            // Without a command before it, such a line counts as a note.
            lines.commands.back() += " " + std::string(view.substr(first));
        } else {
            // Everything else is kept with its own indentation, blank lines included.
            lines.notes.push_back(line);
        }
    }
    return lines;
}

const char* summaryOf(std::string_view usageLine)
{
    for (const CommandSummary& s : kSummaries) {
        const std::string named = std::string("kvt16 ") + s.command;
        // The name must end where a word ends, so "kvt16 sim" would not match "kvt16 simulate".
        // For "kvt16 report SITE" the name is 12 characters long and character 12 is the space, so
        // it matches. The size test comes first and keeps the index inside the view.
        if (usageLine.starts_with(named) && (usageLine.size() == named.size() || usageLine[named.size()] == ' '))
            return s.summary;
    }
    // Null is a normal result: the caller then prints the usage line without a summary.
    return nullptr;
}

} // namespace

std::string commandLineHelp()
{
    std::string help = kIntroduction;
    for (const GroupHelp& group : kGroups) {
        help += std::string("\n") + group.heading + ":\n";
        const GroupLines lines = splitGroup(group.usage);
        for (const std::string& command : lines.commands) {
            // Two spaces here against twenty before the summary: the deeper indent is what ties
            // the summary to this command in the manual page.
            help += "  " + command + "\n";
            if (const char* summary = summaryOf(command))
                help += std::string(kSummaryIndent) + summary + "\n";
        }
        for (const std::string& note : lines.notes)
            help += "  " + note + "\n";
    }
    // Every piece appended above ends in a line break, and so does the introduction, so the
    // character removed is always one. runCommandLine writes the final one.
    help.pop_back(); // the caller ends the text
    return help;
}

} // namespace kvt::cli
