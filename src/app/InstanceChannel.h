#pragma once
// One desktop program per data folder: the running one listens on a local socket named after the
// folder (instanceChannelName), and a second start asks it through that socket to bring its
// window to the front before ending.

#include <QObject>

#include <filesystem>
#include <functional>

class QLocalServer;

namespace kvt::app {

class InstanceChannel : public QObject {
public:
    explicit InstanceChannel(const std::filesystem::path& dataFolder, QObject* parent = nullptr);

    // The running program: `bringToFront` runs for each request. False when the socket cannot
    // be made (the program runs on without it).
    bool listen(std::function<void()> bringToFront);

    // A second start: true when the running program answered that its window is in front.
    static bool askToBringToFront(const std::filesystem::path& dataFolder, int waitMilliseconds = 3000);

private:
    void answer();

    QString name_;
    QLocalServer* server_ = nullptr;
    std::function<void()> bringToFront_;
};

} // namespace kvt::app
