/*
 * Gives each monitor test its own temporary folder and a data module built on it, and lets the
 * test reach a window's widgets by object name and press them with simulated mouse clicks.
 */
#pragma once
// The monitors over a data module on a scratch folder, with widgets found by name.

#include "ui/MessageBoxes.h"
#include "ui/TDMod.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kvt::test {

class MonitorTest : public ::testing::Test {
protected:
    // The record of shown boxes is static and would otherwise carry over from an earlier test.
    MonitorTest() { ui::MessageBoxes::clearShown(); }

    template <class Widget = QWidget>
    static Widget& child(const QWidget& window, const QString& name)
    {
        auto* found = window.findChild<Widget*>(name);
        // Throwing makes the test fail with the missing name instead of crashing on a null
        // pointer.
        if (found == nullptr)
            throw std::runtime_error("no widget named " + name.toStdString());
        return *found;
    }
    static void click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }

    // Must stay declared before dataModule, whose initialiser calls folder() and so reads dir;
    // members are built in order of declaration.
    QTemporaryDir dir;
    ui::TDMod dataModule{folder(), folder() / "shipped", VersionInformation{}};
};

} // namespace kvt::test
