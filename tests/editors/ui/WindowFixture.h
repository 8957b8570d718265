#pragma once
// A site at factory defaults, a data module in a folder of its own, an operator with or without
// the right to change the configuration, and helpers that drive a window by its controls' names.

#include "editors/ui/EditorContext.h"
#include "editors/ui/RadioGroup.h"
#include "editors/ui/TTimeZones.h"
#include "ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace kvt::test {

inline OperatorLogin operatorWith(bool changeConfiguration, bool printConfiguration = false)
{
    OperatorLogin login;
    login.name = "tech";
    login.Rights[indexOf(Right::ChangeConfiguration)] = changeConfiguration ? 1 : 0;
    login.Rights[indexOf(Right::PrintConfiguration)] = printConfiguration ? 1 : 0;
    return login;
}

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture()
        // One folder per test and process: ctest runs the tests of this program side by side.
        : folder_(std::filesystem::temp_directory_path() /
                  ("kvt16-editors-ui-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          dataModule(folder_, folder_ / "shipped", VersionInformation{})
    {
        panel.SetAllDefaults(true);
        ui::MessageBoxes::clearShown();
    }
    ~WindowFixture() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    ui::EditorContext context() { return {dataModule, panel, login}; }
    ui::TTimeZones& picker()
    {
        if (!picker_)
            picker_ = std::make_unique<ui::TTimeZones>(context(), nullptr);
        return *picker_;
    }

    std::filesystem::path folder_;

public:
    ui::TDMod dataModule;
    PanelDefinition panel;
    OperatorLogin login = operatorWith(true);

private:
    std::unique_ptr<ui::TTimeZones> picker_;
};

template <typename T = QWidget>
T& control(QWidget& window, const char* name)
{
    T* w = window.findChild<T*>(name);
    if (w == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *w;
}

// A press near the left edge: a check box or radio button reacts only on its indicator and text.
inline void press(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(std::min(8, button.width() / 2), button.height() / 2));
}

inline void click(QWidget& window, const char* name) { press(control<QAbstractButton>(window, name)); }

// Chooses item `index` of a radio group as the operator does.
inline void choose(QWidget& window, const char* group, int index)
{
    press(*control<ui::RadioGroup>(window, group).button(index));
}

// Replaces the field's text as the operator types it.
inline void type(QWidget& window, const char* name, const QString& text)
{
    auto& field = control<QLineEdit>(window, name);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

inline bool isChecked(QWidget& window, const char* name) { return control<QAbstractButton>(window, name).isChecked(); }

// Runs `inside` once the next modal window is open (a modal exec() blocks the test otherwise).
inline void whenModal(std::function<void(QWidget&)> inside)
{
    QTimer::singleShot(0, [inside] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inside(*modal);
    });
}

inline std::vector<std::string> shownTexts()
{
    std::vector<std::string> texts;
    for (const auto& shown : ui::MessageBoxes::shown())
        texts.push_back(shown.message.text);
    return texts;
}

} // namespace kvt::test
