// The platform's file and print dialogs open wide enough for their columns and paths.

#include "DialogTest.h"

#include "report/ui/PrintDialogs.h"
#include "ui/FileDialogs.h"
#include "ui/WideEnough.h"

#include <QPrinter>
#include <QScreen>
#include <QTimer>

namespace kvt::test {
namespace {

// Runs `open`, and measures the modal dialog it shows before closing it: its width and the width
// it should have for `characters` (within the screen).
std::pair<int, int> widthOfTheDialogOpenedBy(const std::function<void()>& open, int characters)
{
    std::pair<int, int> width;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        width.first = dialog->width();
        width.second = std::min(dialog->fontMetrics().averageCharWidth() * characters,
                                dialog->screen()->availableGeometry().width() * 9 / 10);
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    open();
    return width;
}

TEST_F(DialogTest, TheFileAndPrintDialogsOpenWideEnoughForTheirPaths)
{
    const auto [file, fileWanted] = widthOfTheDialogOpenedBy(
        [] {
            ui::FileDialogs::openFileName(nullptr, {"Load", QDir::tempPath(), {}, "Configurations (*.C16)", "C16"});
        },
        ui::kFileDialogCharacters);
    EXPECT_GE(file, fileWanted);

    const auto [print, printWanted] = widthOfTheDialogOpenedBy(
        [] {
            QPrinter printer;
            ui::PrintDialogs::confirm(nullptr, printer);
        },
        ui::kPrintDialogCharacters);
    EXPECT_GE(print, printWanted);
}

} // namespace
} // namespace kvt::test
