/*
 * Carries a form's texts and window geometry from building to closing. A derived form builds its
 * widgets, calls finishBuild and then restoreTexts; showing the dialog restores its geometry, and
 * done saves that and writes the texts back.
 */
#include "ui/FormDialog.h"

#include "locale/MessageTable.h"
#include "ui/MessageBoxes.h"

#include <QShowEvent>

#include <exception>

namespace kvt::ui {

FormDialog::FormDialog(TDMod& dataModule, std::string textSection, std::string stateSection, QWidget* parent)
    : QDialog(parent), dataModule_(dataModule), texts_(dataModule, std::move(textSection)),
      stateSection_(std::move(stateSection))
{
    // F1 finds the guide's section by it.
    setProperty("textSection", QString::fromStdString(texts_.texts().section()));
}

void FormDialog::finishBuild(const std::vector<HiddenList>& lists)
{
    texts_.collectBuiltIn(*this);
    for (const auto& [name, listItems] : lists)
        texts_.addList(name, listItems);
    // This copy must be taken before restoreTexts runs, since that replaces the texts in place.
    builtIn_ = texts_.texts();
}

void FormDialog::restoreTexts()
{
    texts_.restore(*this);
    textsRestored();
}

std::vector<std::string> FormDialog::items(const std::string& list) const
{
    const TextList* found = texts_.texts().list(list);
    return found ? found->items : std::vector<std::string>{};
}

bool FormDialog::runReporting(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const std::exception& failure) {
        const std::string caption = dataModule_.messageTable().item(kMessageList, msg::Error);
        MessageBoxes::inform(this, UserMessage{caption, failure.what(), MessageIcon::Stop});
        return false;
    }
}

void FormDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, not from the program, and must not move
    // a window the operator has placed.
    if (!event->spontaneous() && !shown_) {
        dataModule_.restoreGeometry(*this, stateSection_);
        shown_ = true;
    }
    QDialog::showEvent(event);
}

void FormDialog::done(int result)
{
    // A dialog closed without being shown has no placement worth keeping, so the stored one stays.
    // Clearing the flag lets the next opening restore again.
    if (shown_) {
        dataModule_.saveGeometry(*this, stateSection_);
        shown_ = false;
    }
    texts_.writeBack();
    QDialog::done(result);
}

} // namespace kvt::ui
