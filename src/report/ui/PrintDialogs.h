#pragma once
// Every printer dialog of the program goes through here (printing to a PDF file allowed), so that
// a test names the outcome ahead instead of facing the dialog.

#include <QString>

class QPrinter;
class QWidget;

namespace kvt::ui {

class PrintDialogs {
public:
    // Shows the printer dialog for `printer`; true when the operator confirmed it.
    static bool confirm(QWidget* parent, QPrinter& printer);

    // The seam: the next dialog returns at once, confirmed with the printer writing a PDF file to
    // `pdfPath`, or cancelled when `pdfPath` is empty.
    static void setNextOutputFile(const QString& pdfPath);
};

} // namespace kvt::ui
