// The main of every window test program: an application on the offscreen platform, with message
// boxes that never block (a test answers them ahead or they take their first button).
#include "ui/MessageBoxes.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    kvt::ui::MessageBoxes::setTestMode(true);
    return RUN_ALL_TESTS();
}
