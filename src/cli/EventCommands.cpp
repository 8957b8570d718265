/*
 * Decodes panel events from a file and prints them as a listing or as CSV. loadEvents brings a
 * saved event file and a raw buffer into the same EventFileContents, so the decoding and both
 * outputs need not know which it was. Text stays Latin-1 until it is printed as UTF-8.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/GroupUsage.h"
#include "database/EventFile.h"
#include "events/EList.h"
#include "events/EventCsv.h"
#include "events/EventList.h"
#include "events/EventListing.h"
#include "util/FileIo.h"
#include "util/FormatError.h"
#include "util/Latin1.h"

#include <algorithm>

namespace kvt::cli {
namespace {

// RFC 4180 rows end in CR LF.
constexpr const char* kCsvLineEnd = "\r\n";

// The extension alone decides, in either case of letters: LOG.BIN is raw, and a raw buffer under
// another extension is read as an event file.
bool isRawBuffer(const std::string& path) { return lowerCaseExtension(path) == ".bin"; }

// The event file, or a raw buffer as read from the panel (which carries no location).
EventFileContents loadEvents(const std::string& path, const Context& context, const EList& texts)
{
    try {
        if (!isRawBuffer(path))
            return loadEventFile(path, context.diagnosticDumps());
        // The limit allows one byte too many, so a file just over the right size still reaches the
        // test below and gets its message.
        const auto bytes = readWholeFile(path, kEventBufferBytes + 1);
        if (bytes.size() != kEventBufferBytes)
            throw FormatError("an event buffer has " + std::to_string(kEventBufferBytes) + " bytes, not " +
                              std::to_string(bytes.size()));
        EventFileContents contents;
        // The listing opens with the location, so a raw buffer is given the default text.
        contents.location = texts.text(EList::kDefaultLocation);
        // std::copy checks no bounds; the exact size test above is what keeps it inside the
        // buffer.
        std::copy(bytes.begin(), bytes.end(), contents.buffer.begin());
        return contents;
    } catch (const std::exception& e) {
        throw CommandError(path + ": " + e.what());
    }
}

int eventsShow(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {kEventsUsage, 1, 1, {"--csv"}, {}});
    const EList texts;
    const EventFileContents contents = loadEvents(args.at(0), context, texts);
    EventList list;
    list.Decode(contents.buffer);
    if (args.flag("--csv")) {
        // The location is left out of the CSV, so the header is the first row and the rows after
        // it are events.
        context.out << eventCsvHeader() << kCsvLineEnd;
        // Printed numbers start at 1, so lines()[0] is event 1.
        for (size_t n = 0; n < list.count(); ++n)
            context.out << latin1ToUtf8(formatEventCsvRow(n + 1, list.lines()[n], texts)) << kCsvLineEnd;
    } else {
        context.out << latin1ToUtf8(contents.location) << "\n";
        for (size_t n = 0; n < list.count(); ++n)
            context.out << latin1ToUtf8(formatEventListingLine(n + 1, list.lines()[n], texts)) << "\n";
    }
    return kExitOk;
}

} // namespace

int runEventsCommand(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kEventsUsage);
    if (words[0] == "--help")
        throw HelpRequested(kEventsUsage);
    if (words[0] == "show")
        return eventsShow({words.begin() + 1, words.end()}, context);
    throw UsageError("unknown command events " + words[0], kEventsUsage);
}

} // namespace kvt::cli
