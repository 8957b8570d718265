/*
 * Converts between a site file and a raw panel memory image. Encode loads a site, builds the image
 * from its panel data and check values and writes the bytes; decode puts the bytes into an image
 * set up over a loaded site and saves that site to the --out path. runImageCommand picks the one
 * named by the first word and hands it the rest.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/GroupUsage.h"
#include "cli/SiteIo.h"
#include "image/Panel06.h"
#include "util/FileIo.h"

#include <algorithm>

namespace kvt::cli {
namespace {

int imageEncode(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 image encode SITE --out IMAGE", 1, 1, {}, {"--out"}});
    const std::string out = args.required("--out");
    LoadedSite site = loadSite(args.at(0), context);
    Panel06 image(site.panel, site.details.blockChecks);
    image.Encode();
    try {
        writeFileAtomically(out, image.working());
    } catch (const FileError& e) {
        throw CommandError(out + ": " + e.what());
    }
    // Comes after Encode and the write, so a failed write reports no check values.
    context.out << "checks: " << formatBlockChecks(site.details.blockChecks) << "\n";
    return kExitOk;
}

int imageDecode(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, {"usage: kvt16 image decode IMAGE SITE --out OUT", 2, 2, {}, {"--out"}});
    const std::string out = args.required("--out");
    std::vector<uint8_t> bytes;
    try {
        // One byte more than an image holds leaves room for an overlong file to show in the length
        // check below.
        bytes = readWholeFile(args.at(0), image::kLength + 1);
    } catch (const FileError& e) {
        throw CommandError(args.at(0) + ": " + e.what());
    }
    if (bytes.size() != image::kLength)
        throw CommandError(args.at(0) + ": a memory image has " + std::to_string(image::kLength) + " bytes, not " +
                           std::to_string(bytes.size()));
    LoadedSite site = loadSite(args.at(1), context);
    Panel06 image(site.panel, site.details.blockChecks);
    // The length check above keeps this copy within the image's buffer.
    std::copy(bytes.begin(), bytes.end(), image.working().begin());
    image.Decode();
    saveSite(out, site, context);
    return kExitOk;
}

} // namespace

int runImageCommand(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kImageUsage);
    if (words[0] == "--help")
        throw HelpRequested(kImageUsage);
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (words[0] == "encode")
        return imageEncode(rest, context);
    if (words[0] == "decode")
        return imageDecode(rest, context);
    throw UsageError("unknown command image " + words[0], kImageUsage);
}

} // namespace kvt::cli
