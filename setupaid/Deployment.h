#pragma once

#include "DeploymentContext.h"

#include <string>
#include <string_view>

namespace setupaid {

// The clean-up after the installer has deployed all files: documentation, the customer
// database, language files and user files, each step logged to the setup log. Every step runs
// whatever the one before it managed.
class Deployment {
public:
    static constexpr std::string_view SetupCaption = "Setup";

    // userDataMoved is the library's once-per-load flag for moving user data files.
    Deployment(const DeploymentContext& context, bool& userDataMoved);

    void run();

private:
    void copyFromSetupFolder(std::string_view name);
    void deliverCustomerDatabase();
    bool overwriteConfirmed(const std::string& destination);
    void deleteEllFiles();
    void copyUserFiles(std::string_view pattern);

    const DeploymentContext& context_;
    Platform& platform_;
    bool& userDataMoved_;
};

}  // namespace setupaid
