/*
 * Holds one string per command group, worded as the command line is typed. The handlers pass these
 * to HelpRequested and UsageError, and some also give them to Arguments as the usage of a single
 * command. They are text alone: an option or command named here works only if a handler accepts
 * it, so a change must be made in both places.
 */
#pragma once
// The usage text of each command group, printed by `kvt16 GROUP --help` and on wrong usage. Its
// lines are also what `kvt16 --help` (and so the manual page) lists for each command.

namespace kvt::cli {

// Adjacent literals join into one string, so each line but the last must end in its own \n.
// Continuation lines start with seven spaces, the width of "usage: ", which puts the commands
// under each other.
inline constexpr const char* kSiteUsage =
    "usage: kvt16 site new OUT --login NAME [--db FILE]\n"
    "       kvt16 site show FILE [--json]\n"
    "       kvt16 site set FILE ASSIGNMENT... --login NAME [--db FILE]\n"
    "       kvt16 site convert IN OUT\n"
    "       kvt16 site diff A B\n"
    "       kvt16 site reserve NAME [--until yyyy-mm-ddThh:mm] --login NAME [--company CONNINFO]\n"
    "       kvt16 site release NAME --login NAME [--company CONNINFO]\n"
    "       kvt16 site reservations [--json] --login NAME [--company CONNINFO]";

// Decoding names SITE as a second input beside IMAGE and writes its result to OUT.
inline constexpr const char* kImageUsage = "usage: kvt16 image encode SITE --out IMAGE\n"
                                           "       kvt16 image decode IMAGE SITE --out OUT";

// The group has a single command, so eventsShow hands this same text to Arguments and keeps no
// usage of its own.
inline constexpr const char* kEventsUsage = "usage: kvt16 events show FILE [--csv]";

// The closing sentence states --login and --db once for the whole group, so a new line above it
// should not repeat them. The brackets of --phone lie inside those of --modem because a number is
// given only together with --modem.
inline constexpr const char* kPanelUsage =
    "usage: kvt16 panel info --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "       kvt16 panel read --out OUT --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "       kvt16 panel write --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "       kvt16 panel events --out FILE --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "       kvt16 panel clear-events --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "       kvt16 panel clock --set --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "       kvt16 panel monitor [--count N] --port DEVICE --site SITE [--modem [--phone NUMBER]]\n"
    "Every panel command also takes --login NAME [--db FILE].";

// --link stands without brackets as the one option that must be given. The second line is indented
// to continue the first, not to start another command.
inline constexpr const char* kSimUsage =
    "usage: kvt16 sim --link PATH [--code N] [--version 620] [--image FILE] [--events FILE] [--modem]\n"
    "                 [--modem-fault deaf|drop] [--trace FILE]\n"
    "  --modem-fault deaf   the modem takes commands but never answers (switched off, unplugged)\n"
    "  --modem-fault drop   the line closes 2 s into each call, as a pulled-out adapter would;\n"
    "                       the simulator then ends";

// Each doubled backslash prints as one, so the example reads \Configurations\Smith. The handlers
// in DbCommands.cpp repeat their own line of this text for Arguments, so a changed option has to
// be edited there too.
inline constexpr const char* kDbUsage = "usage: kvt16 db ls [PATH] [--db FILE]\n"
                                        "       kvt16 db get PATH --out FILE [--db FILE]\n"
                                        "       kvt16 db put PATH FILE --login NAME [--db FILE]\n"
                                        "       kvt16 db rm PATH --login NAME [--db FILE]\n"
                                        "       kvt16 db mkdir PATH --login NAME [--db FILE]\n"
                                        "PATH is a path in the customer database such as \\Configurations\\Smith.";

// Section names with a space are shown in quotes because a shell would otherwise split the list
// there: Users,"Time Zones" stays one word, while without quotes Zones would arrive as a separate
// argument.
inline constexpr const char* kReportUsage =
    "usage: kvt16 report SITE --pdf OUT [--sections LIST] --login NAME [--db FILE]\n"
    "LIST: section numbers 1 to 13 or names (Miscellaneous, Users, Zones, Areas, Outputs, Keypads,\n"
    "\"Time Zones\", \"Radio Devices\", Pendants, Times, \"Phone Numbers\", Scenarios, Dialler),\n"
    "separated by commas; all sections when it is left out.";

// As with db, each handler in HistoryCommands.cpp repeats its own line, and the two copies must be
// kept the same.
inline constexpr const char* kHistoryUsage = "usage: kvt16 history ls [--site NAME] [--json] --login NAME [--db FILE]\n"
                                             "       kvt16 history show ID [--json] --login NAME [--db FILE]\n"
                                             "       kvt16 history get ID --out FILE --login NAME [--db FILE]\n"
                                             "       kvt16 history diff ID1 ID2 --login NAME [--db FILE]\n"
                                             "       kvt16 history check --login NAME [--db FILE]";

inline constexpr const char* kCompanyUsage = "usage: kvt16 company init --login NAME [--db FILE] [--company CONNINFO]";

inline constexpr const char* kSyncUsage = "usage: kvt16 sync [--json] --login NAME [--db FILE] [--company CONNINFO]";

// runDoctorCommand uses this text both for --help and as the usage in its errors. It also enforces
// what the nested brackets say, refusing --phone without --modem.
inline constexpr const char* kDoctorUsage =
    "usage: kvt16 doctor --port DEVICE|URL [--site SITE] [--modem [--phone NUMBER]] [--loopback] [--json]\n"
    "URL: tcp://HOST:PORT, rfc2217://HOST:PORT, tls+tcp://..., tls+rfc2217://... (TLS: --ca FILE or\n"
    "--fingerprint HEX). Checks the link step by step and stops at the first step that fails.";

} // namespace kvt::cli
