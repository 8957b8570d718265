#pragma once
// kvt16 runs without a Qt application object, but drawing text on a PDF needs a QGuiApplication
// (fonts come from the system's font configuration). The report command makes one for its run, on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise, so that no display is needed.

#include <memory>

class QGuiApplication;

namespace kvt::cli {

class ReportGuiApplication {
public:
    // Reuses the running QGuiApplication, if any; throws CommandError when only a core
    // application runs, since no second one can be made.
    ReportGuiApplication();
    ~ReportGuiApplication();
    ReportGuiApplication(const ReportGuiApplication&) = delete;
    ReportGuiApplication& operator=(const ReportGuiApplication&) = delete;

private:
    std::unique_ptr<QGuiApplication> own_;
};

} // namespace kvt::cli
