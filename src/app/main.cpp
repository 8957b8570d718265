// kvt16i, the desktop program: one instance per data folder, the splash screen while the main
// window starts, then the login prompt.
#include "app/InstanceChannel.h"
#include "app/LanguageFileWriter.h"
#include "app/RoutedSerialPort.h"
#include "app/TMainForm.h"
#include "app/TSplashScreen.h"
#include "database/CustomerDatabase.h"
#include "platform/NetworkSerialPort.h"
#include "platform/QtSerialPort.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemLocalClock.h"
#include "ui/MessageBoxes.h"
#include "util/DataFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Held for the program's life: a second program on the same data folder ends at once.
constexpr const char* kInstanceLock = "16DUZU.hlp.lock";

// A dataFolder without a value means the option was not given, which leaves the choice to the
// other sources. An empty languageFileOut means that no language file was asked for.
struct Options {
    std::optional<std::string> dataFolder;
    bool simulatePanel = false;
    QString languageFileOut;
    bool quitAtLogin = false;
};

Options parseOptions(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The desktop program with which an alarm technician programs and services a 16-zone intruder alarm panel\n"
        "over a serial line: sites, editors, transfers to and from the panel, events and live state.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption data({"d", "data"}, "The data folder (else $KVT16_DATA, else $XDG_DATA_HOME/kvt16i).",
                                  "DIR");
    const QCommandLineOption simulate("simulate-panel",
                                      "Offer a simulated panel, served inside the program, as a link source.");
    const QCommandLineOption languageFile("write-language-file",
                                          "Write every window's built-in texts as a language file and exit.", "FILE");
    const QCommandLineOption quitAtLogin("quit-at-login", "Exit as soon as the login prompt is shown (timing).");
    parser.addOptions({data, simulate, languageFile, quitAtLogin});
    // process() answers --help and --version itself and ends the program on an unknown option, so
    // the lines below see only a command line that parsed.
    parser.process(application);
    Options options;
    if (parser.isSet(data))
        options.dataFolder = parser.value(data).toStdString();
    options.simulatePanel = parser.isSet(simulate);
    options.languageFileOut = parser.value(languageFile);
    options.quitAtLogin = parser.isSet(quitAtLogin);
    return options;
}

// Found relative to the executable, so the installation can be moved as a whole: a program in
// /usr/bin gives /usr/bin/../share/kvt16i. The application object must exist before this is
// called.
std::filesystem::path shippedFolder()
{
    return (QCoreApplication::applicationDirPath() + "/../share/kvt16i").toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Name and version are set before the options are parsed, because --version prints them and
    // exits from inside the parser.
    QApplication::setApplicationName(QStringLiteral("kvt16i"));
    QApplication::setOrganizationName(QStringLiteral("Security"));
    QApplication::setApplicationVersion(QStringLiteral(KVT16_VERSION));
    const Options options = parseOptions(application);

    const std::filesystem::path dataFolder =
        kvt::chooseDataFolder(kvt::dataFolderSourcesFromEnvironment(options.dataFolder));
    // The folder has to exist before the lock file can be created in it.
    QDir().mkpath(QString::fromStdString(dataFolder.string()));
    QLockFile instance(QString::fromStdString((dataFolder / kInstanceLock).string()));
    // Zero turns off expiry by age. With Qt's default of 30 seconds, a second start could take the
    // lock from an instance that has simply been running longer than that.
    instance.setStaleLockTime(0);
    // A timeout of 0 means one attempt without waiting. On failure the running instance is asked
    // to show itself, and this process ends with status 1 whether or not it answered.
    if (!instance.tryLock(0)) {
        const bool inFront = kvt::app::InstanceChannel::askToBringToFront(dataFolder);
        std::fprintf(stderr, "kvt16i: kvt16i is already running on the data folder %s; %s\n",
                     dataFolder.string().c_str(),
                     inFront ? "its window is brought to the front"
                             : "it did not answer the request to bring its window to the front");
        return 1;
    }

    // Leaves before the data module, the splash screen and the ports are made, but after the lock,
    // so the export too is refused while another instance holds the folder.
    if (!options.languageFileOut.isEmpty())
        return kvt::app::writeLanguageFile(options.languageFileOut.toStdString()) ? 0 : 1;
    kvt::ui::TDMod dataModule(dataFolder, shippedFolder(), kvt::programVersionInformation());

    auto splash = std::make_unique<kvt::app::TSplashScreen>(dataModule);
    splash->show();
    // The event loop is not running yet. Without this call the splash screen might not be painted
    // before the main window's construction occupies the thread.
    QApplication::processEvents();

    kvt::QtSettingsStore settings;
    kvt::QtSerialPort device;
    // Stays null unless --simulate-panel was given; the port then gets a null simulated side and
    // no extra source is offered.
    std::unique_ptr<kvt::app::InProcessPanel> simulated;
    if (options.simulatePanel)
        simulated = std::make_unique<kvt::app::InProcessPanel>();
    kvt::app::RoutedSerialPort port(device, simulated ? &simulated->port() : nullptr);
    kvt::SystemLocalClock clock;

    kvt::app::MainFormServices services{settings,
                                        port,
                                        clock,
                                        [] { return kvt::localTimeZoneRules(); },
                                        kvt::localOleClock(),
                                        [] { return kvt::localTimeStamp(); },
                                        dataFolder / kvt::CustomerDatabase::kFileName,
                                        {},
                                        {},
                                        QLocale::system().name().toStdString()};
    if (simulated) {
        services.extraSources.push_back({"Simulated panel", kvt::app::RoutedSerialPort::kSimulatedDevice});
        // Captures the local unique_ptr by reference. That holds because simulated is declared
        // before the form and so is destroyed after it.
        services.afterTick = [&simulated] { simulated->tick(); };
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Link URLs open through a converter; a new TLS certificate is shown to the technician. The port
    // outlives the window, whose link closes it.
    kvt::NetworkSerialPort network;
    kvt::app::TMainForm form(dataModule, services);
    // Set after the form exists, since the question needs it as parent, and before setNetworkPort
    // hands the port to the link.
    network.options().pins = &settings;
    network.options().acceptFingerprint = [&form](const std::string& address, const std::string& fingerprint) {
        const std::string text = "The converter at " + address +
                                 " offers a TLS certificate not seen before.\n\nSHA-256 fingerprint:\n" + fingerprint +
                                 "\n\nAccept it for this address?";
        // Only an explicit Yes accepts the certificate; every other result refuses it.
        return kvt::ui::MessageBoxes::show(&form, {"Communications", text, kvt::MessageIcon::Warning},
                                           {kvt::BoxButton::Yes, kvt::BoxButton::No}) == kvt::BoxButton::Yes;
    };
    form.link().setNetworkPort(&network);
    form.show();
    form.FormShow();
    // Override cursors stack, so this must pair with the one setOverrideCursor call above or the
    // wait cursor would stay.
    QApplication::restoreOverrideCursor();
    splash.reset();
    // A second start on this data folder brings this window to the front.
    kvt::app::InstanceChannel channel(dataFolder);
    // Only the minimized bit is cleared and the active bit added, so other state survives: a
    // window minimized from maximized comes back maximized.
    channel.listen([&form] {
        form.setWindowState((form.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        form.show();
        form.raise();
        form.activateWindow();
    });
    // quit() has no effect before exec() has started the loop, so a zero timer puts it off to the
    // loop's first pass.
    if (options.quitAtLogin)
        QTimer::singleShot(0, &application, [] { QApplication::quit(); });
    // After the loop ends the locals go in reverse order: the channel, the form, the network port
    // and so on, with the instance lock released after all of them.
    return QApplication::exec();
}
