/*
 * Keeps the state shared by the installer's separate calls and passes the work on to the parts
 * that do it. allowInstallation() comes first, as it records the window and setup folder that
 * finishDeployment() later uses. finishDeployment() reads the installer's log and, only when that
 * yields an application folder, builds the setup log and the context and runs the deployment.
 */
#include "SetupSession.h"

#include "Deployment.h"
#include "InstallerLog.h"
#include "ProductTable.h"
#include "SetupLog.h"

namespace setupaid {

SetupSession::SetupSession(Platform& platform) : platform_(platform) {}

bool SetupSession::allowInstallation(WindowHandle installerWindow) {
    installerWindow_ = installerWindow;
    // Read before the waiting loop, so the folder is recorded even when the person cancels.
    setupFolder_ = platform_.currentFolder();
    // Each OK looks for the window again, so the loop ends once the window is gone or Cancel is
    // chosen.
    while (platform_.topLevelWindowExists(std::string(DevelopmentEnvironments::MainWindowClass))) {
        const MessageAnswer answer = platform_.showMessage(
            installerWindow_, std::string(Deployment::SetupCaption),
            std::string(DevelopmentEnvironments::RunningMessage), MessageButtons::OkCancel);
        if (answer == MessageAnswer::Cancel) {
            return false;
        }
    }
    return true;
}

std::string SetupSession::systemFolders() {
    return environments_.systemFolders(platform_);
}

std::string SetupSession::installFolders() const {
    return environments_.installFolders();
}

std::optional<bool> SetupSession::componentSelection(std::string_view componentName) const {
    return environments_.componentSelection(componentName);
}

void SetupSession::finishDeployment(const std::string& installerLogPath) {
    const std::string language = platform_.localeLanguageAbbreviation();
    auto logFile = platform_.openForReading(installerLogPath);
    if (!logFile) {
        platform_.showMessage(installerWindow_, "DeployMaster",
                              "Deploy.Log = [" + installerLogPath + "]", MessageButtons::OkCancel);
        return;
    }
    const InstallerLog installerLog = InstallerLog::read(*logFile);
    logFile.reset();
    // Without an application folder nothing is deployed; a diagnostic is written only if the
    // reader gave a problem.
    if (!installerLog.applicationFolder()) {
        if (!installerLog.problem().empty()) {
            platform_.diagnostic("Installer log " + installerLogPath + ": " +
                                 installerLog.problem());
        }
        return;
    }
    const std::string& applicationFolder = *installerLog.applicationFolder();
    SetupLog setupLog(platform_, applicationFolder, installerLog.productCode());
    const DeploymentContext context{platform_,
                                    installerWindow_,
                                    setupFolder_,
                                    applicationFolder,
                                    installerLog.productCode(),
                                    language,
                                    findProductRow(installerLog.productCode()),
                                    setupLog};
    // The moved flag lives in the session because this Deployment is a temporary that is gone
    // after run().
    Deployment(context, userDataMoved_).run();
}

}  // namespace setupaid
