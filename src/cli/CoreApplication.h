#pragma once
#include <QCoreApplication>

#include <memory>

namespace kvt::cli {

// Ports and timers need an application object; a command makes one when there is none yet. The
// one returned lives while the command runs; null when one existed already.
std::unique_ptr<QCoreApplication> ensureApplication();

} // namespace kvt::cli
