#pragma once
// Every choice of a file on disk goes through here, so that a test names the file ahead with
// setNextFileName instead of facing a dialog.

#include <QString>

class QWidget;

namespace kvt::ui {

struct FileChoice {
    QString caption;
    QString folder;        // where the dialog starts
    QString proposedName;  // save dialogs: the name offered
    QString filter;        // Qt form: "Configuration Files (*.x16 *.X16)"
    QString defaultSuffix; // added when the operator types a name without one
};

class FileDialogs {
public:
    // The chosen file, or an empty string when cancelled.
    static QString openFileName(QWidget* parent, const FileChoice& choice);
    // Asks before replacing an existing file unless `confirmOverwrite` is false.
    static QString saveFileName(QWidget* parent, const FileChoice& choice, bool confirmOverwrite = true);

    // The seam: the next dialog returns `path` (empty: as if cancelled) without showing.
    static void setNextFileName(const QString& path);
    // The last choice asked for, so that a test can check the folder and name offered.
    static const FileChoice& lastChoice();
};

// "Configurations(*.C16)|*.C16" (the form the texts are stored in) as a Qt filter; the pattern
// matches either letter case.
QString qtFilter(const QString& barFilter);

} // namespace kvt::ui
