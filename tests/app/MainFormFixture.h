/*
 * Gives each window test its own program instance: start() builds the folder, data module, panel,
 * port and form in that order, and TearDown() closes the form and removes the folder. Tests then
 * act through object names with click(), trigger() and logIn(), and move the protocol on with
 * runTicksUntil(). Message boxes are recorded, with answers set beforehand.
 */
#pragma once
// A main window on a fresh data folder, with an in-memory settings store and a simulated panel
// served in-process on a line without delay, its ticks driven by the test.

#include "app/RoutedSerialPort.h"
#include "app/TMainForm.h"
#include "protocol/LocalClock.h"
#include "ui/MessageBoxes.h"
#include "util/MemorySettingsStore.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace kvt::test {

// Stands still, so that tests do not depend on the time of day; the time stamp text given to the
// form in start() names the same moment.
class FixedLocalClock : public LocalClock {
public:
    LocalDateTime now() const override { return {2026, 12, 13, 10, 30, 0}; }
};

// Tests set these by name, and designated initialisers must follow the order of declaration here.
struct MainFormOptions {
    bool simulatedSource = true;
    uint32_t panelCode = 0;
    std::string locale = "en_GB";
    // Language files to put in the shipped folder: file name and contents.
    std::vector<std::pair<std::string, std::string>> shippedLanguages = {};
};

class MainFormFixture : public ::testing::Test {
protected:
    void start(MainFormOptions options = {})
    {
        // Process id and counter together keep parallel test programs, and several starts within
        // one test, in separate folders.
        static int run = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("kvt16i-window-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "shipped");
        for (const auto& [name, text] : options.shippedLanguages)
            std::ofstream(folder / "shipped" / name) << text;
        ui::MessageBoxes::setTestMode(true);
        ui::MessageBoxes::clearShown();
        dataModule =
            std::make_unique<ui::TDMod>(folder / "data", folder / "shipped", VersionInformation{"Acme", "Widget"});
        panel = std::make_unique<app::InProcessPanel>(0, options.panelCode);
        port = std::make_unique<app::RoutedSerialPort>(panel->port(), &panel->port());
        app::MainFormServices services{settings,
                                       *port,
                                       clock,
                                       [] { return TimeZoneRules{}; },
                                       [] { return 46000.0; },
                                       [] { return std::string("20261213-103000"); },
                                       folder / "data" / "kvt16i.cf",
                                       {},
                                       [this] { panel->tick(); },
                                       options.locale};
        if (options.simulatedSource)
            services.extraSources.push_back({"Simulated panel", app::RoutedSerialPort::kSimulatedDevice});
        form = std::make_unique<app::TMainForm>(*dataModule, services);
        form->show();
        form->FormShow();
        // From here on time does not move the protocol; it advances when a test calls tick().
        form->stopTickTimer();
    }

    void TearDown() override
    {
        if (form) {
            // Put ready in case closing asks whether to save.
            ui::MessageBoxes::setNextAnswer(BoxButton::No);
            form->close();
        }
        form.reset();
        std::filesystem::remove_all(folder);
    }

    template <typename W>
    W* widget(const char* name)
    {
        // A missing name or a wrong type marks the test as failed and returns null; the test
        // itself runs on.
        W* found = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* action(const char* name) { return widget<QAction>(name); }
    void click(const char* name) { QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton); }
    // Fires a menu item, as keepassxc's tests do: it must be enabled.
    void trigger(const char* name)
    {
        QAction* a = action(name);
        // ASSERT leaves this helper, not the calling test, so a disabled item is reported and not
        // fired.
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }

    // Does not check the outcome, so tests can use it for wrong passwords too.
    void logIn(const char* name = "VIZUZ", const char* password = "DUSK")
    {
        auto* login = widget<QLineEdit>("LoginEntry");
        login->setFocus();
        QTest::keyClicks(login, name);
        QTest::keyClick(login, Qt::Key_Return);
        QTest::keyClicks(widget<QLineEdit>("PwordEntry"), password);
        QTest::keyClick(widget<QLineEdit>("PwordEntry"), Qt::Key_Return);
    }

    // The condition is tested before each tick and once more after the last, so one that already
    // holds costs no tick.
    bool runTicksUntil(const std::function<bool()>& done, int maxTicks = 3000)
    {
        for (int i = 0; i < maxTicks; ++i) {
            if (done())
                return true;
            form->tick();
        }
        return done();
    }

    // Members are destroyed in reverse order: the form goes first, before the port, panel, data
    // module and settings it was given.
    std::filesystem::path folder;
    MemorySettingsStore settings;
    FixedLocalClock clock;
    std::unique_ptr<ui::TDMod> dataModule;
    std::unique_ptr<app::InProcessPanel> panel;
    std::unique_ptr<app::RoutedSerialPort> port;
    std::unique_ptr<app::TMainForm> form;
};

} // namespace kvt::test
