// The yardstick for the desktop program's start-up: an empty Qt Widgets window, started and shown
// the same way, that quits as soon as its event loop runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(900, 640);
    window.show();
    QTimer::singleShot(0, &application, [] { QApplication::quit(); });
    return QApplication::exec();
}
