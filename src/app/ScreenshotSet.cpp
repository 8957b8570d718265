/*
 * Opens the program's windows one after another with sample data and saves each as a PNG file. One
 * Camera goes through all the picture functions and counts the files it could not write, and that
 * count is the result. The main window runs on an in-process panel whose time moves only when the
 * form is ticked. The order of steps matters: login comes before dialling, the connection before
 * the read, and the live monitors need that connection still open. The windows share one data
 * module on a temporary folder, so what one function writes there is present for the next.
 */
#include "app/ScreenshotSet.h"

#include "app/RoutedSerialPort.h"
#include "app/TAboutBox.h"
#include "app/TGuideForm.h"
#include "app/TMainForm.h"
#include "app/TSplashScreen.h"
#include "company/CompanyConnInfo.h"
#include "company/CompanyExchange.h"
#include "model/SiteAssignment.h"
#include "platform/SystemLocalClock.h"
#include "util/MemorySettingsStore.h"

#include "database/ui/TFileDlg.h"
#include "editors/ui/TIntermed.h"
#include "editors/ui/TTimeZones.h"
#include "editors/ui/TTimesForm.h"
#include "events/ui/TEvForm.h"
#include "history/ConfigurationSnapshot.h"
#include "history/HistoryExchange.h"
#include "history/SiteHistory.h"
#include "history/ui/THistoryForm.h"
#include "link/ui/TComPrtOpt.h"
#include "link/ui/TDialProgress.h"
#include "link/ui/TDialerParametersForm.h"
#include "link/ui/TModemForm.h"
#include "link/ui/TTestLinkForm.h"
#include "link/ui/TfrmHelp.h"
#include "logins/ui/THeadings.h"
#include "logins/ui/TfrmPassword.h"
#include "monitor/ui/TKeyMonForm.h"
#include "monitor/ui/TRealForm.h"
#include "report/ui/TPSel.h"
#include "sim/SampleEvents.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <iostream>

namespace kvt::app {
namespace {

// Shows a window, lets Qt settle and saves what the window draws as NAME.png in the folder. A
// failed write is reported and counted rather than thrown, so the remaining pictures are still
// taken. The window stays shown afterwards; hiding it is up to the caller.
class Camera {
public:
    explicit Camera(std::string folder) : folder_(std::move(folder)) {}

    void take(QWidget& window, const std::string& name)
    {
        window.show();
        window.raise();
        // A menu bar shows an action's new state only once its posted change events have run.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        // The first pass handles the show and the layout; update then asks for a repaint, which
        // the second pass carries out before the grab.
        window.update();
        QApplication::processEvents();
        const QString file = QString::fromStdString(folder_ + "/" + name + ".png");
        // Nothing here creates the folder, so it must exist already or the save fails.
        if (!window.grab().save(file)) {
            std::cerr << "kvt16i_screenshots: could not write " << file.toStdString() << "\n";
            ++failures_;
        }
    }
    int failures() const { return failures_; }

private:
    std::string folder_;
    int failures_ = 0;
};

// Moves the panel's time on until done holds or maxTicks have passed, and tells whether it holds
// at the end. The condition is asked before each tick, so one already met costs none. At 55 ms a
// tick, the default of 5000 ticks is 275 seconds of panel time, run through as fast as the machine
// allows.
bool runTicks(TMainForm& form, const std::function<bool()>& done, int maxTicks = 5000)
{
    for (int i = 0; i < maxTicks && !done(); ++i)
        form.tick();
    return done();
}

// Finds a control by type and object name. An unknown name gives null, and the callers use the
// result directly, so the names written here must match those the form sets.
template <typename W>
W* child(QWidget& window, const char* name)
{
    return window.findChild<W*>(QString::fromLatin1(name));
}

// The monitors on the connected simulated panel, after some ticks of live activity.
void livePictures(Camera& camera, ui::TDMod& dataModule, TMainForm& form)
{
    // Taken from the operator logged in, so this must run after logIn.
    OperatorRights rights(form.currentLogin()->Rights);
    {
        ui::TRealForm monitor(dataModule, &form.protocol(), rights, &form);
        monitor.show();
        // Sixty ticks are 3.3 seconds of panel time. Events are processed after each one so that
        // the window keeps up with what the protocol brings.
        for (int i = 0; i < 60; ++i) {
            form.tick();
            QApplication::processEvents();
        }
        camera.take(monitor, "monitor-real-time");
    }
    {
        // The first monitor went with its block, so the two never hold the protocol at the same
        // time.
        ui::TKeyMonForm monitor(dataModule, &form.protocol(), &form);
        monitor.show();
        for (int i = 0; i < 60; ++i) {
            form.tick();
            QApplication::processEvents();
        }
        camera.take(monitor, "monitor-keypad");
    }
    // The event viewer shows sample events rather than ones read over the link, and gets null
    // where the monitors got the protocol.
    EventBuffer events = sampleEventBuffer({2026, 12, 13, 11, 45, 0});
    std::string location = "Smith Farm, Upper Road";
    std::optional<std::string> fromFile;
    RememberedFolder folder = RememberedFolder::eventsFolder();
    ui::TEvForm viewer(dataModule, nullptr, {events, location, fromFile, folder}, rights, &form);
    camera.take(viewer, "event-viewer");
    ui::TPSel selection(dataModule, &form);
    camera.take(selection, "print-selection");
}

// Writes a short history, then opens the history window on it twice, the second time with a
// conflicting record added. The variables details and panel are edited as the function goes on,
// and each record takes them as they are at that moment, so moving an assignment past a record
// changes what that record holds.
void historyPicture(Camera& camera, ui::TDMod& dataModule)
{
    PanelDefinition panel;
    SiteDetails details;
    panel.SetAllDefaults(true);
    details.location = "Smith Farm, Upper Road";
    // Times count in minutes from a fixed start, so they are the same on each run: 25 gives the
    // start plus 1500 seconds.
    const auto record = [&](TransferKind kind, const char* who, const char* site, int minutes) {
        CompletedTransfer transfer{std::chrono::sys_seconds{std::chrono::seconds{1'796'000'000 + minutes * 60}},
                                   who,
                                   kind,
                                   site,
                                   620,
                                   details.blockChecks};
        // Setting the clock moves no configuration, so that kind of transfer is recorded without a
        // panel.
        recordCompletedTransfer(dataModule.dataFolder(), transfer, details,
                                kind == TransferKind::Clock ? nullptr : &panel);
    };
    record(TransferKind::Read, "anna", "Smith", 0);
    // These three assignments stand between the read at minute 0 and the write at minute 25, so
    // they are all that can differ between the two configurations.
    applyAssignment("Zone_Class[2].EntryDelay=30", details, panel);
    applyAssignment("Zone_Class[0].Description=Front door", details, panel);
    applyAssignment("location=Smith Farm shop", details, panel);
    record(TransferKind::Write, "bert", "Smith", 25);
    record(TransferKind::Read, "anna", "Jones", 40);
    record(TransferKind::Clock, "bert", "Smith", 55);
    SiteHistory history(dataModule.dataFolder());
    OperatorLogin login;
    login.Rights.fill(1);
    ui::THistoryForm window(dataModule, history, login, {details, panel, "Smith"},
                            {[] { return true; }, [](const std::string&) {}});
    window.show();
    window.selectRows({1, 2});
    camera.take(window, "history");

    // Carl changed the same site on his laptop meanwhile; the company kept Bert's version, and
    // Carl's came down whole as a conflict.
    const SiteDetails bertsDetails = details;
    // Both copies must be taken before the assignment below: configurationChanges compares them
    // with the edited state, and copies taken later would show no difference.
    const PanelDefinition bertsPanel = panel;
    applyAssignment("Zone_Class[2].EntryDelay=45", details, panel);
    TravellingRecord conflict;
    conflict.uid = "5c0e2d6e9b0c4b1e8f3a7d2c1b0a9f8e";
    // Minute 70 places this record after the four above, the last of which is at minute 55.
    conflict.facts = {std::chrono::sys_seconds{std::chrono::seconds{1'796'000'000 + 70 * 60}},
                      "carl",
                      TransferKind::Update,
                      "Smith",
                      details.location,
                      620,
                      details.blockChecks};
    conflict.configuration = snapshotConfiguration(details, panel);
    conflict.changes = configurationChanges(bertsDetails, bertsPanel, details, panel);
    conflict.conflict = true;
    importRecords(history.database(HistoryTime{}), {conflict});
    // Made after the import, so this window opens on a history that already holds the conflict.
    ui::THistoryForm withConflict(dataModule, history, login, {details, panel, "Smith"},
                                  {[] { return true; }, [](const std::string&) {}});
    withConflict.show();
    withConflict.selectRows({0});
    camera.take(withConflict, "history-conflict");
}

// Builds the dialogs directly on the main form's data instead of going through its menus. They are
// only shown, not run, so none waits for an answer except the message box at the end, which is
// closed by a timer.
void dialogPictures(Camera& camera, ui::TDMod& dataModule, TMainForm& form)
{
    // The dialogs that can save the login table are given a function that does nothing, so nothing
    // is stored through it.
    const auto save = [](const LoginTable&) {};
    OperatorLogin& self = form.logins().logins().front();
    for (const auto& [mode, name] : {std::pair{PasswordDialogMode::ChangeOwn, "password-change-own"},
                                     {PasswordDialogMode::CreateNew, "password-create-new"}}) {
        ui::TfrmPassword password(dataModule, form.logins(), self, mode, save, &form);
        camera.take(password, name);
    }
    ui::THeadings headings(dataModule, form.logins(), self, save, &form);
    camera.take(headings, "headings");
    form.database().setCurrentDirectory("\\Configurations");
    // Two entries of one byte each give the list something to show; they are not opened as
    // configurations here.
    form.database().addFile("Smith Farm", std::vector<uint8_t>{0});
    form.database().addFile("Jones Garage", std::vector<uint8_t>{0});
    ui::TFileDlg files(
        dataModule, form.database(), form.site().panel, [&form] { return form.site().details; }, &form);
    files.prepare(0, FileDialogMode::Delete, true);
    camera.take(files, "file-dialog");
    // Made-up devices, so that the picture does not depend on the ports of the machine it is taken
    // on.
    const std::vector<SerialDevice> devices{{1, "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "FT232R USB UART"},
                                            {2, "/dev/ttyS0", "16550A UART"}};
    ui::TComPrtOpt source(dataModule, form.link().settings().port, devices,
                          {{"Simulated panel", RoutedSerialPort::kSimulatedDevice}}, &form);
    source.setOverriddenDevice(form.link().overriddenDevice());
    camera.take(source, "link-source");
    // A copy, so changing the mode and the address leaves the link's own settings as they were.
    PortSettings network = form.link().settings().port;
    network.mode = LinkMode::Direct;
    network.networkUrl = "rfc2217://192.168.10.20:4002";
    ui::TComPrtOpt networkSource(dataModule, network, devices, {}, &form);
    networkSource.setRecentAddresses(
        {"rfc2217://192.168.10.20:4002", "tls+rfc2217://converter.smith-farm.example:4003", "tcp://10.8.0.14:4001"});
    camera.take(networkSource, "link-source-network");
    ui::TModemForm modem(dataModule, form.link().settings().modem, &form);
    camera.take(modem, "link-modem");
    ui::TDialerParametersForm dialler(dataModule, form.link().settings().dialer, &form);
    camera.take(dialler, "link-dialler");
    ui::TfrmHelp help(dataModule, &form);
    camera.take(help, "dial-string-help");
    ui::TDialProgress progress(
        dataModule, form.dialerCaption(), [] {}, &form);
    // A state filled in by hand, attempt 2 of 10, with no dialling going on behind it.
    DialProgress dialling;
    dialling.number = "0W01632960123";
    dialling.attempt = 2;
    dialling.maxAttempts = 10;
    progress.showProgress(dialling);
    camera.take(progress, "dial-progress");
    TGuideForm guide(dataModule, "Connecting to a panel", &form);
    camera.take(guide, "guide-window");

    // File > Synchronise's result, with a conflict: the company kept Bert's version of Smith.
    SyncReport report;
    // The counts are made up and nothing is synchronised: the message is built from this report
    // alone.
    report.recordsUp = 12;
    report.sitesUp = 2;
    report.sitesDown = 5;
    report.recordsDown = 31;
    report.conflicts.push_back({"Smith", 4, "5c0e2d6e9b0c4b1e8f3a7d2c1b0a9f8e", 9});
    const SyncMessage synchronised = syncMessage(report);
    // Set before the box opens, because the code after show is too late to picture it. The timer
    // fires in the box's own event loop, takes the picture and closes the box, which lets the
    // program go on.
    QTimer::singleShot(0, [&camera] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            camera.take(*box, "synchronise-result");
            box->close();
        }
    });
    ui::MessageBoxes::show(&form,
                           {form.noteText(MainNote::SynchroniseCaption), synchronised.text, MessageIcon::Information},
                           {BoxButton::Ok}, synchronised.details);
}

// Test Link on a port that is not there, and on a simulated panel that `kvt16 sim` serves on a
// pseudo-terminal: the checks open a real device, not the program's own simulated panel.
void testLinkPictures(Camera& camera, ui::TDMod& dataModule)
{
    // Settings kept in memory hold the checks apart from the operator's stored ones.
    MemorySettingsStore store;
    const SystemLocalClock clock;
    PanelDefinition panel;
    panel.SetAllDefaults(true);
    const auto picture = [&](const std::string& port, const std::string& name) {
        LinkDoctorOptions options;
        options.port = port;
        ui::TTestLinkForm window(dataModule, std::move(options), store, clock, panel, SiteDetails{});
        window.show();
        QElapsedTimer waited;
        waited.start();
        // Before the checks begin there are no steps and running() may still be false, so waiting
        // on running() alone could end at once. After 20 seconds the picture is taken of whatever
        // the window shows.
        while ((window.steps().empty() || window.running()) && waited.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        camera.take(window, name);
    };
    picture("/dev/ttyUSB7", "test-link-failed");

    QTemporaryDir folder;
    const QString link = folder.path() + "/panel";
    QProcess sim;
    // The kvt16 program is looked for in the same folder as this one.
    sim.start(QCoreApplication::applicationDirPath() + "/kvt16", {"sim", "--link", link});
    QElapsedTimer waited;
    waited.start();
    // The link's appearance is the sign that the simulated panel can be opened. The wait ends
    // after 5 seconds even without it.
    while (!QFileInfo::exists(link) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    picture(link.toStdString(), "test-link-passed");
    sim.terminate();
    // terminate only asks the process to end; this gives it up to 3 seconds before the QProcess
    // and the folder are destroyed.
    sim.waitForFinished(3000);
}

// The window as it opens, then once more for every further page of its notebooks (not of the
// notebooks inside a page): "NAME", "NAME-page2", ...
void notebookPictures(Camera& camera, QWidget& window, const std::string& name)
{
    camera.take(window, name);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        bool inner = false;
        // Climbs from the notebook's parent to the window; another notebook met on the way means
        // this one lies inside a page. Starting at the parent keeps the notebook from counting
        // itself.
        for (QWidget* w = tabs->parentWidget(); w != &window && w != nullptr; w = w->parentWidget())
            inner = inner || qobject_cast<QTabWidget*>(w) != nullptr;
        if (inner)
            continue;
        // Page 0 is already in the first picture. File names count from one, so index 1 is saved
        // as "-page2".
        for (int page = 1; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            camera.take(window, name + "-page" + std::to_string(page + 1));
        }
        // Back to the first page, so that pictures of a further notebook do not show this one on
        // its last.
        tabs->setCurrentIndex(0);
    }
}

void editorPictures(Camera& camera, ui::TDMod& dataModule)
{
    PanelDefinition panel;
    SiteDetails details;
    panel.SetAllDefaults(true);
    applyAssignment("User_Class[0].Name=Office manager", details, panel);
    applyAssignment("Zone_Class[0].Description=Front door", details, panel);
    applyAssignment("Zone_Class[1].Description=Hall PIR", details, panel);
    applyAssignment("TZone_Class[0].Description=Office hours", details, panel);
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"})
        applyAssignment(std::string("TZone_Class[0].") + day + "=1", details, panel);
    applyAssignment("TZone_Class[0].StartTime=28800", details, panel);
    applyAssignment("TZone_Class[0].EndTime=61200", details, panel);
    OperatorLogin login;
    login.Rights.fill(1);
    ui::TIntermed hub(
        dataModule, panel, login, [] {}, nullptr);
    // The hub stands alone here, without a main form, so printing and dial help get functions that
    // do nothing.
    hub.setPrintReport([](QWidget*) {});
    hub.setDialHelp([](QWidget*) {});
    camera.take(hub, "editors-hub");
    for (const char* button : {"UserBtn", "ZoneBtn", "PartnBtn", "OutsBtn", "KbdBtn", "TZoneBtn", "RadioBtn", "PendBtn",
                               "PhoneBtn", "SceneBtn", "DialBtn", "MiscBtn", "MsgBtn"}) {
        std::unique_ptr<QDialog> editor = hub.createEditor(button);
        // A button for which the hub creates no editor is passed over.
        if (!editor)
            continue;
        std::string name = button;
        // Drops the closing "Btn": "ZoneBtn" has seven letters, the first four are kept, and the
        // picture is "editor-Zone".
        notebookPictures(camera, *editor, "editor-" + name.substr(0, name.size() - 3));
        editor->hide();
    }
    // The times editor is resident: the hub keeps it instead of creating it.
    notebookPictures(camera, hub.timesForm(), "editor-Times");
    hub.timesForm().hide();
    hub.picker().startPick(0x05);
    camera.take(hub.picker(), "editor-time-zone-picker");

    // A login that may look but not change sees the fields read-only.
    OperatorLogin viewer = login;
    // Clears one right in a copy, so login itself keeps them all.
    viewer.Rights[indexOf(Right::ChangeConfiguration)] = 0;
    ui::TIntermed lookOnly(
        dataModule, panel, viewer, [] {}, nullptr);
    if (std::unique_ptr<QDialog> zones = lookOnly.createEditor("ZoneBtn")) {
        camera.take(*zones, "editor-read-only");
        zones->hide();
    }
}

// The main window on the program's own simulated panel, shown at its login prompt; with a company
// database when one is named.
class PictureWindow {
public:
    // The company text is written to the settings before the form is built, since the form
    // receives them in its constructor.
    explicit PictureWindow(ui::TDMod& dataModule, const char* company = nullptr)
    {
        if (company != nullptr)
            settings_.writeText(kCompanySettingsKey, kCompanyConnInfoValue, company);
        // The values go in by position, so their order must follow the fields of MainFormServices.
        // The tick function runs after the protocol's at each form tick, so the form and the panel
        // move on together, 55 ms at a time.
        MainFormServices services{settings_,
                                  port_,
                                  clock_,
                                  [] { return localTimeZoneRules(); },
                                  [] { return 46000.0; },
                                  [] { return std::string("20261213-120000"); },
                                  dataModule.dataFolder() / "kvt16i.cf",
                                  {{"Simulated panel", RoutedSerialPort::kSimulatedDevice}},
                                  [this] { panel_.tick(); },
                                  "en_GB"};
        form_ = std::make_unique<TMainForm>(dataModule, services);
        form_->show();
        form_->FormShow();
        // From here on the panel's time passes only through explicit calls of tick, not with the
        // clock on the wall.
        form_->stopTickTimer();
    }
    TMainForm& form() { return *form_; }
    void logIn()
    {
        child<QLineEdit>(*form_, "LoginEntry")->setText("vizuz");
        child<QLineEdit>(*form_, "PwordEntry")->setText("dusk");
        // setText does not raise returnPressed, so the signal is emitted here as the Enter key
        // would.
        emit child<QLineEdit>(*form_, "PwordEntry")->returnPressed();
    }

private:
    // The order of these members counts: port_ refers to panel_, and form_ is given the ones above
    // it, so it comes last and is destroyed first.
    MemorySettingsStore settings_;
    // A baud of 0 delivers the bytes at once instead of pacing them.
    InProcessPanel panel_{0};
    // The panel's port is given as the machine's device too, so whatever port name is opened leads
    // to the simulated panel and no real device is touched.
    RoutedSerialPort port_{panel_.port(), &panel_.port()};
    SystemLocalClock clock_;
    std::unique_ptr<TMainForm> form_;
};

void mainWindowPictures(Camera& camera, ui::TDMod& dataModule)
{
    PictureWindow window(dataModule);
    TMainForm& form = window.form();
    camera.take(form, "main-before-login");

    window.logIn();
    child<QLineEdit>(form, "Location")->setText("Smith Farm, Upper Road");
    child<QLineEdit>(form, "PhNumb")->setText("0W01632960123");
    // Emitted by hand because setText does not raise editingFinished either.
    emit child<QLineEdit>(form, "PhNumb")->editingFinished();
    camera.take(form, "main-after-login");

    child<QAbstractButton>(form, "DialBtn")->click();
    runTicks(form, [&] { return form.protocol().connected() && form.protocol().clockRecord().has_value(); });
    // A click on a disabled button does nothing, so the read can only be started once DownBtn is
    // enabled.
    runTicks(form, [&] { return child<QAbstractButton>(form, "DownBtn")->isEnabled(); });
    child<QAbstractButton>(form, "DownBtn")->click();
    // The read has ended when the reference is valid and no button is shown as pressed any more.
    runTicks(form, [&] {
        return form.protocol().referenceValid() && form.protocol().indicators().pressedButton() == SpeedButton::None;
    });
    camera.take(form, "main-connected-after-read");

    // Two zones edited since the read: the TO Panel question lists them, and is answered No.
    for (const char* edit : {"Zone_Class[0].Description=Front door", "Zone_Class[0].EntryDelay=45",
                             "Zone_Class[1].Description=Hall PIR", "Zone_Class[1].EntryDelay=30"})
        applyAssignment(edit, form.site().details, form.site().panel);
    // Queued before the click below, which opens the question; the picture is taken and the
    // question closed from inside its event loop.
    QTimer::singleShot(0, [&camera] {
        if (QWidget* question = QApplication::activeModalWidget()) {
            camera.take(*question, "to-panel-question");
            question->close();
        }
    });
    child<QAbstractButton>(form, "UpBtn")->click();
    // The monitors need the live connection, so they come before closeProgram and the remaining
    // dialogs after it.
    livePictures(camera, dataModule, form);
    form.protocol().closeProgram();
    dialogPictures(camera, dataModule, form);
}

// A site that a colleague reserved, loaded: the status bar says who holds it. Only when the
// picture script named a company database holding that reservation.
void reservedSitePicture(Camera& camera, ui::TDMod& dataModule)
{
    const char* company = std::getenv("KVT16_SCREENSHOT_COMPANY");
    if (company == nullptr)
        return;
    PictureWindow window(dataModule, company);
    TMainForm& form = window.form();
    window.logIn();
    const auto waitForStatus = [&form](const std::string& start) {
        QElapsedTimer waited;
        waited.start();
        // rfind from position 0 tests only the start of the text: "up: 3" passes for "up: ", while
        // "backup: 3" does not. The wait gives up after 20 seconds and the caller goes on.
        while (form.statusText(2).rfind(start, 0) != 0 && waited.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    waitForStatus("up: ");
    child<QLineEdit>(form, "Location")->setText("Smith Farm, Upper Road");
    emit child<QLineEdit>(form, "Location")->editingFinished();
    const QString file = QString::fromStdString((dataModule.dataFolder() / "Config" / "Smith Farm.C16").string());
    // The file name is given before each click, so that no file dialog waits for an answer. The
    // site is saved first so that there is a file to load.
    ui::FileDialogs::setNextFileName(file);
    child<QAbstractButton>(form, "SaveBtn")->click();
    ui::FileDialogs::setNextFileName(file);
    child<QAbstractButton>(form, "LoadBtn")->click();
    waitForStatus("This site is reserved by ANNA");
    camera.take(form, "main-reserved-site");
}

} // namespace

int takeScreenshots(const std::string& folder)
{
    // Declared first, so the folder outlives the data module that works in it and is removed when
    // the function ends.
    QTemporaryDir data;
    ui::TDMod dataModule(data.path().toStdString(), {}, programVersionInformation());
    Camera camera(folder);
    TSplashScreen splash(dataModule);
    camera.take(splash, "splash");
    // take leaves a window shown, so the splash screen is hidden before the main window opens.
    splash.hide();
    mainWindowPictures(camera, dataModule);
    editorPictures(camera, dataModule);
    historyPicture(camera, dataModule);
    testLinkPictures(camera, dataModule);
    reservedSitePicture(camera, dataModule);
    TAboutBox about(dataModule);
    camera.take(about, "about");
    return camera.failures();
}

} // namespace kvt::app
