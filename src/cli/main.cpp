/*
 * Starts the command line program: the data folder option is handled first, then the folder, the
 * stored login and the company setting go into one Context for runCommandLine, whose result is the
 * exit status.
 */
#include "cli/Commands.h"
#include "company/CompanyConnInfo.h"
#include "platform/QtSettingsStore.h"
#include "util/DataFolder.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

int main(int argc, char* argv[])
{
    std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<std::string> dataOption;
    try {
        dataOption = kvt::takeDataFolderOption(words);
    } catch (const std::invalid_argument& e) {
        std::cerr << "kvt16: " << e.what() << "\n";
        // A bad option ends here, before any settings are read.
        return 2;
    }
    const std::filesystem::path dataFolder =
        kvt::chooseDataFolder(kvt::dataFolderSourcesFromEnvironment(std::move(dataOption)));
    const kvt::QtSettingsStore settings;
    kvt::cli::Context context{std::cout, std::cerr, dataFolder, kvt::DefaultLogin::read(settings),
                              settings.readText(kvt::kCompanySettingsKey, kvt::kCompanyConnInfoValue)};
    return kvt::cli::runCommandLine(words, context);
}
