/*
 * Gets a file name for opening or saving, either from a queue of answers put in ahead or from a Qt
 * file dialog. Both choosers try the queue first and run the dialog only when it is empty. The
 * queue and the last choice sit in one static object without a lock, so calls belong on the GUI
 * thread.
 */
#include "ui/FileDialogs.h"

#include "ui/WideEnough.h"

#include <QDir>
#include <QFileDialog>

#include <deque>
#include <optional>

namespace kvt::ui {
namespace {

struct Seam {
    std::deque<QString> next;
    FileChoice last;
};

Seam& seam()
{
    static Seam state;
    return state;
}

// The choice is recorded whether or not an answer waits. No value means a dialog must be shown,
// while an empty string is a real answer and stands for a cancelled dialog.
std::optional<QString> takeAnswer(const FileChoice& choice)
{
    seam().last = choice;
    if (seam().next.empty())
        return std::nullopt;
    QString answer = seam().next.front();
    seam().next.pop_front();
    return answer;
}

QString run(QWidget* parent, const FileChoice& choice, QFileDialog::AcceptMode mode, bool confirmOverwrite)
{
    QFileDialog dialog(parent, choice.caption, choice.folder, choice.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!choice.proposedName.isEmpty())
        dialog.selectFile(QDir(choice.folder).filePath(choice.proposedName));
    openWideEnough(dialog, kFileDialogCharacters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

QString FileDialogs::openFileName(QWidget* parent, const FileChoice& choice)
{
    if (auto answer = takeAnswer(choice))
        return *answer;
    return run(parent, choice, QFileDialog::AcceptOpen, true);
}

QString FileDialogs::saveFileName(QWidget* parent, const FileChoice& choice, bool confirmOverwrite)
{
    if (auto answer = takeAnswer(choice))
        return *answer;
    return run(parent, choice, QFileDialog::AcceptSave, confirmOverwrite);
}

void FileDialogs::setNextFileName(const QString& path) { seam().next.push_back(path); }

// The reference is to the shared state, so the next choice asked for overwrites what it shows.
const FileChoice& FileDialogs::lastChoice() { return seam().last; }

QString qtFilter(const QString& barFilter)
{
    const qsizetype bar = barFilter.indexOf('|');
    // Without a bar the text passes through unchanged, so a filter already in Qt form may be given
    // too.
    if (bar < 0)
        return barFilter;
    QString label = barFilter.left(bar);
    const QString pattern = barFilter.mid(bar + 1);
    const qsizetype open = label.indexOf('(');
    if (open >= 0)
        label = label.left(open).trimmed();
    // "Configurations(*.C16)|*.C16" splits into the label "Configurations" and the pattern
    // "*.C16", giving "Configurations (*.c16 *.C16)".
    return QStringLiteral("%1 (%2 %3)").arg(label, pattern.toLower(), pattern.toUpper());
}

} // namespace kvt::ui
