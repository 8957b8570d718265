#pragma once
// What every dialog test needs: a data module on a scratch data folder (no language file, so the
// built-in texts are shown), message boxes that record what they showed, widgets by name, and a
// check of the texts a window library gives the English language file.

#include "locale/FormTexts.h"
#include "ui/MessageBoxes.h"
#include "ui/TDMod.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvt::test {

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { ui::MessageBoxes::clearShown(); }
    ~DialogTest() override { ui::MessageBoxes::setTestMode(true); }

    template <class Widget>
    static Widget& child(const QWidget& window, const char* name)
    {
        auto* found = window.findChild<Widget*>(QString::fromUtf8(name));
        if (found == nullptr)
            throw std::runtime_error(std::string("no widget named ") + name);
        return *found;
    }

    // Shows the dialog as the active window, so that focus moves as it does for the operator.
    static void showActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static const std::vector<ui::ShownMessage>& shown() { return ui::MessageBoxes::shown(); }
    static std::string lastText() { return shown().empty() ? std::string() : shown().back().message.text; }

    // A data module whose active language file holds `contents`: its texts replace the built-in ones.
    std::unique_ptr<ui::TDMod> withLanguageFile(const std::string& contents) const
    {
        std::ofstream(folder() / "kvt16.ini") << contents;
        return std::make_unique<ui::TDMod>(folder(), folder() / "shipped", VersionInformation{});
    }

    struct BuiltInText {
        const char* section;
        const char* key;
        const char* text;
    };
    using SectionTexts = std::map<std::string, FormTexts>;

    // The sections a library's dialogs give the English language file, by name, collected while a
    // language file that translates some of their texts is active: none of its texts may leak in.
    SectionTexts builtInSections(std::vector<FormTexts> (*collect)(ui::TDMod&), const std::string& languageFile) const
    {
        const auto translated = withLanguageFile(languageFile);
        SectionTexts sections;
        for (FormTexts& texts : collect(*translated))
            sections.emplace(texts.section(), std::move(texts));
        return sections;
    }

    static void expectTexts(const SectionTexts& sections, std::initializer_list<BuiltInText> cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.section) + " " + c.key);
            const auto found = sections.find(c.section);
            ASSERT_NE(found, sections.end());
            EXPECT_EQ(found->second.textOr(c.key, "(missing)"), c.text);
        }
    }

    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }

    QTemporaryDir dir;
    ui::TDMod dataModule{folder(), folder() / "shipped", VersionInformation{}};
};

} // namespace kvt::test
