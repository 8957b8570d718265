/*
 * Makes the PDF report of a site file. The arguments, the section list and the login are checked
 * before the site is loaded; the snapshot is then rendered in memory, and the file is written only
 * once the PDF is complete. Runtime errors while rendering and failures while writing become a
 * CommandError that starts with the output path.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/GroupUsage.h"
#include "cli/LoginCheck.h"
#include "cli/ReportGuiApplication.h"
#include "cli/SiteIo.h"
#include "report/ReportSelection.h"
#include "report/qt/QtReportPrinting.h"
#include "report/qt/ReportDateText.h"
#include "util/FileIo.h"
#include "util/Latin1.h"

#include <span>
#include <stdexcept>

namespace kvt::cli {
namespace {

// No --sections means all of them; a list that does not parse is the user's mistake, so it is
// reported together with the usage text.
uint32_t selectionOf(const Arguments& args)
{
    const auto list = args.option("--sections");
    if (!list)
        return kAllSections;
    try {
        return parseSectionList(*list);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what(), kReportUsage);
    }
}

// Takes the site by value so that its panel and details can be moved into the snapshot. A path
// that does not fit the code page goes in unconverted.
ReportSnapshot snapshotOf(LoadedSite site, const std::string& sitePath, uint32_t selection)
{
    // The report's texts are in the Western code page, as the site's own texts are.
    std::string savedAs = utf8ToLatin1(sitePath).value_or(sitePath);
    return ReportSnapshot{
        std::move(site.panel), std::move(site.details), std::move(savedAs), ReportCaptions(), selection,
        reportDateText()};
}

void writePdf(const std::string& path, const QByteArray& pdf)
{
    try {
        writeFileAtomically(
            path, std::span(reinterpret_cast<const uint8_t*>(pdf.constData()), static_cast<size_t>(pdf.size())));
    } catch (const std::exception& e) {
        throw CommandError(path + ": " + e.what());
    }
}

} // namespace

int runReportCommand(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, withLoginOptions({kReportUsage, 1, 1, {}, {"--pdf", "--sections"}}));
    const std::string out = args.required("--pdf");
    const uint32_t selection = selectionOf(args);
    requireLogin(args, context, RightsRequirement::allOf({Right::PrintConfiguration}));
    const std::string sitePath = args.at(0);
    ReportSnapshot snapshot = snapshotOf(loadSite(sitePath, context), sitePath, selection);

    // Has to be alive while reportPdf draws, since text on a PDF needs a QGuiApplication.
    const ReportGuiApplication application;
    QByteArray pdf;
    try {
        pdf = reportPdf(snapshot);
    } catch (const std::runtime_error& e) {
        throw CommandError(out + ": " + e.what());
    }
    writePdf(out, pdf);
    return kExitOk;
}

} // namespace kvt::cli
