/*
 * Carries out the steps that follow the installer's own copying, in one fixed order set by run().
 * Files are looked up in the setup folder without regard to case and copied onto the application
 * folder's file of the same name, if there is one. A step that finds nothing or fails simply
 * returns, and run() goes on to the next. The order matters for INI files: unwanted languages are
 * deleted first, so the user's INI files copied afterwards are not caught by that cleanup.
 */
#include "Deployment.h"

#include "FolderFiles.h"
#include "LanguageCleanup.h"
#include "PathText.h"
#include "ProductTable.h"
#include "SetupLog.h"

namespace setupaid {
namespace {

constexpr std::string_view OverwriteQuestionStart = "The Customer Database\n\n[";
constexpr std::string_view OverwriteQuestionEnd =
    "] already exists on your system\n"
    "If you Overwrite this file you will lose ALL your Defaults,Customer Data and Passwords.\n\n"
    "Do you want to Overwrite??";

}  // namespace

// Keeps references to the context and the flag, so both must outlive this object.
Deployment::Deployment(const DeploymentContext& context, bool& userDataMoved)
    : context_(context), platform_(context.platform), userDataMoved_(userDataMoved) {}

void Deployment::run() {
    context_.log.write("Starting Cleanup ...");
    copyFromSetupFolder("README.TXT");
    copyFromSetupFolder("LICENSE.TXT");
    if (context_.row != nullptr && !context_.row->defaultFileName.empty()) {
        copyFromSetupFolder(context_.row->defaultFileName);
    }
    deliverCustomerDatabase();
    // A product in no row gets the cleanup too; only a row that sets keepsLanguageFiles skips it.
    if (context_.row == nullptr || !context_.row->keepsLanguageFiles) {
        LanguageCleanup(context_, userDataMoved_).run();
    }
    // Runs even when the language cleanup was skipped. The cleanup itself leaves ELL.INI alone, so
    // this is the step that removes it.
    deleteEllFiles();
    context_.log.write("ELL Done");
    copyUserFiles("*.INI");
    context_.log.write("User Copy *.INI Done");
    copyUserFiles("*.BMP");
    context_.log.write("User Copy *.BMP Done");
    context_.log.write("Cleanup Done");
}

// Copies a file of the setup folder over the application folder's, logging only a success.
void Deployment::copyFromSetupFolder(std::string_view name) {
    const auto found = findFile(platform_, context_.setupFolder, name);
    if (!found) {
        return;
    }
    const std::string source = joinPath(context_.setupFolder, *found);
    // If the setup folder holds "Readme.txt" and the application folder "README.TXT", the copy
    // replaces "README.TXT" and no second file appears.
    const std::string destination = destinationPath(platform_, context_.applicationFolder, *found);
    if (platform_.copyFile(source, destination).ok()) {
        context_.log.writeCopied(source, destination);
    }
}

// The customer's database holds their sites, defaults and logins: an existing one is replaced
// only when the person installing says so.
void Deployment::deliverCustomerDatabase() {
    if (context_.row == nullptr || context_.row->databaseName.empty()) {
        return;
    }
    const auto found = findFile(platform_, context_.setupFolder, context_.row->databaseName);
    if (!found) {
        return;
    }
    const std::string source = joinPath(context_.setupFolder, *found);
    const std::string destination = destinationPath(platform_, context_.applicationFolder, *found);
    // The question is asked only when the file exists; any answer but Yes leaves the existing
    // database as it is.
    if (platform_.fileExists(destination) && !overwriteConfirmed(destination)) {
        return;
    }
    if (platform_.copyFile(source, destination).ok()) {
        // A copy can take over a read-only attribute from its source, so the attributes are reset
        // after the copy, not before.
        platform_.setNormalAttributes(destination);
        context_.log.writeCopied(source, destination);
    }
}

bool Deployment::overwriteConfirmed(const std::string& destination) {
    const std::string question =
        std::string(OverwriteQuestionStart) + destination + std::string(OverwriteQuestionEnd);
    return platform_.showMessage(context_.owner, std::string(SetupCaption), question,
                                 MessageButtons::YesNo) == MessageAnswer::Yes;
}

void Deployment::deleteEllFiles() {
    // The names are collected in full before the first deletion, so deleting does not disturb the
    // listing.
    for (const std::string& name : filesMatching(platform_, context_.applicationFolder, "ELL*.*")) {
        platform_.deleteFile(joinPath(context_.applicationFolder, name));
    }
}

// The customer's own INI and BMP files; each is logged before it is tried.
void Deployment::copyUserFiles(std::string_view pattern) {
    for (const std::string& name : filesMatching(platform_, context_.setupFolder, pattern)) {
        const std::string source = joinPath(context_.setupFolder, name);
        const std::string destination =
            destinationPath(platform_, context_.applicationFolder, name);
        context_.log.writeCopied(source, destination);
        if (platform_.copyFile(source, destination).ok()) {
            platform_.setNormalAttributes(destination);
        }
    }
}

}  // namespace setupaid
