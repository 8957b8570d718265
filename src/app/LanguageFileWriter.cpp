#include "app/LanguageFileWriter.h"

#include "app/RoutedSerialPort.h"
#include "app/TAboutBox.h"
#include "app/TMainForm.h"
#include "app/TSplashScreen.h"
#include "cli/PanelLocalClock.h"
#include "link/MemorySettingsStore.h"
#include "locale/MessageTable.h"

#include <QTemporaryDir>

#ifdef HAVE_KVT16_LINK_UI
#include "link/ui/LinkUiTexts.h"
#endif
#ifdef HAVE_KVT16_LOGINS_UI
#include "logins/ui/LoginsUiTexts.h"
#endif
#ifdef HAVE_KVT16_DATABASE_UI
#include "database/ui/DatabaseUiTexts.h"
#endif
#ifdef HAVE_KVT16_LOCALE_UI
#include "locale/ui/LocaleUiTexts.h"
#endif
#ifdef HAVE_KVT16_EVENTS_UI
#include "events/ui/EventsUiTexts.h"
#endif
#ifdef HAVE_KVT16_MONITOR_UI
#include "monitor/ui/MonitorUiTexts.h"
#endif
#ifdef HAVE_KVT16_REPORT_UI
#include "report/ui/ReportUiTexts.h"
#endif

namespace kvt::app {

std::vector<FormTexts> allWindowTexts(ui::TDMod& dataModule)
{
    std::vector<FormTexts> all;
    MemorySettingsStore settings;
    InProcessPanel panel;
    cli::SystemLocalClock clock;
    MainFormServices services{settings, panel.port(), clock, [] { return TimeZoneRules{}; }, [] { return 0.0; },
                              [] { return std::string("stamp"); }, dataModule.dataFolder() / "unused.cf", {}, {}, "en_GB"};
    all.push_back(TMainForm(dataModule, services).texts());
    all.push_back(TSplashScreen(dataModule).texts());
    all.push_back(TAboutBox(dataModule).texts());
    all.push_back(messageTableTexts());
    const auto add = [&all](std::vector<FormTexts> more) { all.insert(all.end(), more.begin(), more.end()); };
#ifdef HAVE_KVT16_LINK_UI
    add(ui::linkUiFormTexts(dataModule));
#endif
#ifdef HAVE_KVT16_LOGINS_UI
    add(ui::loginsUiFormTexts(dataModule));
#endif
#ifdef HAVE_KVT16_DATABASE_UI
    add(ui::databaseUiFormTexts(dataModule));
#endif
#ifdef HAVE_KVT16_LOCALE_UI
    add(ui::localeUiFormTexts(dataModule));
#endif
#ifdef HAVE_KVT16_EVENTS_UI
    add(ui::eventsUiFormTexts(dataModule));
#endif
#ifdef HAVE_KVT16_MONITOR_UI
    add(ui::monitorUiFormTexts(dataModule));
#endif
#ifdef HAVE_KVT16_REPORT_UI
    add(ui::reportUiFormTexts(dataModule));
#endif
    return all;
}

bool writeLanguageFile(const std::string& path)
{
    // Collected in an empty folder, so that no language file replaces a built-in text.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    ui::TDMod dataModule(folder.path().toStdString(), {}, programVersionInformation());
    IniDocument document;
    document.setValue("LANGUAGE", "LCID", std::to_string(kDefaultLanguageId));
    document.setValue("LANGUAGE", "Long", "English");
    document.setValue("LANGUAGE", "Short", "ENG");
    for (const FormTexts& texts : allWindowTexts(dataModule))
        texts.writeTo(document);
    try {
        document.save(path);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace kvt::app
