/*
 * Collects the texts of the program's windows by building each one and asking it, then writes them
 * to one language file. The windows are built against a data module on an empty temporary folder
 * and against services that keep nothing, so the result does not depend on the user's settings or
 * translations.
 */
#include "app/LanguageFileWriter.h"

#include "app/RoutedSerialPort.h"
#include "app/TAboutBox.h"
#include "app/TGuideForm.h"
#include "app/TMainForm.h"
#include "app/TSplashScreen.h"
#include "locale/MessageTable.h"
#include "platform/SystemLocalClock.h"
#include "util/MemorySettingsStore.h"

#include <QTemporaryDir>

#include "database/ui/DatabaseUiTexts.h"
#include "editors/ui/EditorWindowTexts.h"
#include "events/ui/EventsUiTexts.h"
#include "history/ui/HistoryWindowTexts.h"
#include "link/ui/LinkUiTexts.h"
#include "logins/ui/LoginsUiTexts.h"
#include "monitor/ui/MonitorUiTexts.h"
#include "report/ui/ReportUiTexts.h"

namespace kvt::app {

// The order of the sections is the order of the calls below. Each window is a temporary that ends
// with its statement, after its texts have been taken.
std::vector<FormTexts> allWindowTexts(ui::TDMod& dataModule)
{
    std::vector<FormTexts> all;
    MemorySettingsStore settings;
    InProcessPanel panel;
    SystemLocalClock clock;
    // A main window cannot be built without services. These are locals declared before it, so they
    // outlive it, and its settings stay in memory.
    MainFormServices services{settings,
                              panel.port(),
                              clock,
                              [] { return TimeZoneRules{}; },
                              [] { return 0.0; },
                              [] { return std::string("stamp"); },
                              dataModule.dataFolder() / "unused.cf",
                              {},
                              {},
                              "en_GB"};
    all.push_back(TMainForm(dataModule, services).texts());
    all.push_back(TSplashScreen(dataModule).texts());
    all.push_back(TAboutBox(dataModule).texts());
    all.push_back(TGuideForm(dataModule, {}).texts());
    all.push_back(messageTableTexts());
    const auto add = [&all](std::vector<FormTexts> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(ui::linkUiFormTexts(dataModule));
    add(ui::loginsUiFormTexts(dataModule));
    add(ui::databaseUiFormTexts(dataModule));
    add(ui::editorWindowTexts(dataModule));
    all.push_back(ui::historyWindowTexts(dataModule));
    add(ui::eventsUiFormTexts(dataModule));
    add(ui::monitorUiFormTexts(dataModule));
    add(ui::reportUiFormTexts(dataModule));
    return all;
}

bool writeLanguageFile(const std::string& path)
{
    // Collected in an empty folder, so that no language file replaces a built-in text.
    QTemporaryDir folder;
    // Declared before the data module, the folder is removed after it, so the module has its
    // folder for as long as it lives.
    if (!folder.isValid())
        return false;
    ui::TDMod dataModule(folder.path().toStdString(), {}, programVersionInformation());
    IniDocument document;
    document.setValue("LANGUAGE", "LCID", std::to_string(kDefaultLanguageId));
    document.setValue("LANGUAGE", "Long", "English");
    document.setValue("LANGUAGE", "Short", "ENG");
    for (const FormTexts& texts : allWindowTexts(dataModule))
        texts.writeTo(document);
    // Only the saving is guarded: an exception while the windows are built passes on to the
    // caller.
    try {
        document.save(path);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace kvt::app
