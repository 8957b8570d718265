/*
 * Makes sure that a QGuiApplication exists while this object lives: a running one is borrowed and
 * own_ stays empty, otherwise a new one is owned.
 */
#include "cli/ReportGuiApplication.h"

#include "cli/CliError.h"

#include <QGuiApplication>

namespace kvt::cli {
namespace {

// The application keeps references to its arguments for its whole life.
int gArgc = 1;
char gProgramName[] = "kvt16";
char* gArgv[] = {gProgramName, nullptr};

} // namespace

ReportGuiApplication::ReportGuiApplication()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QCoreApplication::instance())
        throw CommandError("the report needs a graphical Qt application, and a core one is running");
    // Must come before the application is constructed, because Qt chooses its platform plugin
    // there.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    own_ = std::make_unique<QGuiApplication>(gArgc, gArgv);
}

// Defined here because unique_ptr can only delete a complete QGuiApplication.
ReportGuiApplication::~ReportGuiApplication() = default;

} // namespace kvt::cli
