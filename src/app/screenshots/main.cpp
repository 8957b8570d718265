// Takes a picture of every window with sample data: `kvt16i_screenshots OUTDIR`. Run under a
// display (scripts/screenshots starts one), on a data folder of its own and a simulated panel.
#include "app/RoutedSerialPort.h"
#include "app/ScreenshotSet.h"

#include <QApplication>
#include <QDir>

#include <iostream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvt16i"));
    if (argc < 2) {
        std::cerr << "usage: kvt16i_screenshots OUTDIR\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const int failures = kvt::app::takeScreenshots(out.toStdString());
    return failures == 0 ? 0 : 1;
}
