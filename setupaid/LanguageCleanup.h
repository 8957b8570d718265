#pragma once

#include "DeploymentContext.h"

#include <string>

namespace setupaid {

// Removes the language files ("ABC.INI") the installation does not want, keeping the locale's
// language, English and Hebrew (Greek goes in the later "ELL*.*" step), and brings the
// product's user data files in from the application folder's parent.
class LanguageCleanup {
public:
    // userDataMoved is the library's once-per-load flag for moving user data files.
    LanguageCleanup(const DeploymentContext& context, bool& userDataMoved);

    void run();

private:
    bool isUnwantedLanguageFile(const std::string& name) const;
    void deleteLanguageFile(const std::string& name);
    void moveUserDataFilesOnce();
    void moveUserDataFile(const std::string& fromFolder, const std::string& name);

    const DeploymentContext& context_;
    Platform& platform_;
    bool& userDataMoved_;
};

}  // namespace setupaid
