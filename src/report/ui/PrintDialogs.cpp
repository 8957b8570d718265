/*
 * Takes the outcome of a printer dialog from a first-in, first-out queue when one is waiting, and
 * otherwise shows the real dialog. Each queued path serves one confirm call, so answers left over
 * reach later calls.
 */
#include "report/ui/PrintDialogs.h"

#include "ui/WideEnough.h"

#include <QPrintDialog>
#include <QPrinter>

#include <deque>

namespace kvt::ui {
namespace {

std::deque<QString>& nextAnswers()
{
    static std::deque<QString> answers;
    return answers;
}

} // namespace

bool PrintDialogs::confirm(QWidget* parent, QPrinter& printer)
{
    if (!nextAnswers().empty()) {
        const QString path = nextAnswers().front();
        // Removed before the test for an empty path, so a cancelling answer is used up too.
        nextAnswers().pop_front();
        if (path.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    openWideEnough(dialog, kPrintDialogCharacters);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogs::setNextOutputFile(const QString& pdfPath) { nextAnswers().push_back(pdfPath); }

} // namespace kvt::ui
