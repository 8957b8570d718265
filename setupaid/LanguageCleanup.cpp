/*
 * Works through the application folder's INI files, deleting unwanted languages, and then moves
 * the product's user data files in from the parent folder. The move comes second, so INI files it
 * brings in are not judged as language files in the same run. It happens only when the folder held
 * at least one INI file, and the shared flag limits it to one attempt.
 */
#include "LanguageCleanup.h"

#include "CaseBlind.h"
#include "Deployment.h"
#include "FolderFiles.h"
#include "PathText.h"
#include "ProductTable.h"
#include "SetupLog.h"

#include <array>
#include <string_view>

namespace setupaid {
namespace {

constexpr std::size_t LanguageCodeLength = 3;
constexpr std::array<std::string_view, 3> AlwaysKept{"ENG", "HEB", "ELL"};

std::string_view withoutExtension(std::string_view name) {
    // Without a dot, rfind() returns npos and substr() keeps the whole name.
    return name.substr(0, name.rfind('.'));
}

}  // namespace

LanguageCleanup::LanguageCleanup(const DeploymentContext& context, bool& userDataMoved)
    : context_(context), platform_(context.platform), userDataMoved_(userDataMoved) {}

void LanguageCleanup::run() {
    const auto languageFiles = filesMatching(platform_, context_.applicationFolder, "*.INI");
    if (!languageFiles.empty()) {
        for (const std::string& name : languageFiles) {
            if (isUnwantedLanguageFile(name)) {
                deleteLanguageFile(name);
            }
        }
        moveUserDataFilesOnce();
    } else if (!hasCountryMarker(context_.productCode)) {
        context_.log.write("No Language Selection Path Defined");
    }
    context_.log.write("Done");
}

// Language files are named by a three-letter code; other INI files (such as the active copy)
// are never touched.
bool LanguageCleanup::isUnwantedLanguageFile(const std::string& name) const {
    const std::string_view code = withoutExtension(name);
    // With the locale "DEU", "FRA.INI" goes on to the list of kept codes and ends up unwanted,
    // "deu.ini" is kept here, and "SETUP.INI" is kept because its code has five letters.
    if (code.size() != LanguageCodeLength || equalsCaseBlind(code, context_.languageAbbreviation)) {
        return false;
    }
    for (std::string_view kept : AlwaysKept) {
        if (equalsCaseBlind(code, kept)) {
            return false;
        }
    }
    return true;
}

void LanguageCleanup::deleteLanguageFile(const std::string& name) {
    const std::string path = joinPath(context_.applicationFolder, name);
    // Windows refuses to delete a read-only file, so the attribute has to go first.
    platform_.clearReadOnly(path);
    const FileStatus deleted = platform_.deleteFile(path);
    context_.log.write("Deleting " + path + ".." + (deleted.ok() ? "OK" : deleted.errorText()));
    // The person installing is told of the failure, and the caller's loop then goes on with the
    // next file.
    if (!deleted.ok()) {
        platform_.showMessage(context_.owner, std::string(Deployment::SetupCaption),
                              deleted.errorText(), MessageButtons::Ok);
    }
}

void LanguageCleanup::moveUserDataFilesOnce() {
    if (userDataMoved_) {
        return;
    }
    // Set before the checks below, so a product without a row or a folder without a parent uses up
    // the one attempt too.
    userDataMoved_ = true;
    if (context_.row == nullptr) {
        return;
    }
    const std::string fromFolder = parentFolder(context_.applicationFolder);
    if (fromFolder.empty()) {
        return;
    }
    for (std::string_view pattern : context_.row->userDataPatterns) {
        // The parent folder is listed again for each pattern, so a file already moved under one
        // pattern is not found again under a later one that also matches it.
        for (const std::string& name : filesMatching(platform_, fromFolder, pattern)) {
            moveUserDataFile(fromFolder, name);
        }
    }
}

// The source is deleted only once its copy is in place, so a failed copy loses nothing.
void LanguageCleanup::moveUserDataFile(const std::string& fromFolder, const std::string& name) {
    const std::string source = joinPath(fromFolder, name);
    const std::string destination = destinationPath(platform_, context_.applicationFolder, name);
    context_.log.writeCopied(source, destination);
    if (platform_.copyFile(source, destination).ok()) {
        platform_.deleteFile(source);
    }
}

}  // namespace setupaid
