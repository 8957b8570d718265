#include "ui/MessageBoxQuestions.h"

#include "ui/MessageBoxes.h"

namespace kvt::ui {

Answer MessageBoxQuestions::ask(const UserMessage& question, QuestionButtons buttons)
{
    std::vector<BoxButton> shown{BoxButton::Yes, BoxButton::No};
    if (buttons == QuestionButtons::YesNoCancel)
        shown.push_back(BoxButton::Cancel);
    // Each is asked before a change that cannot be undone: Enter must not make it.
    switch (MessageBoxes::show(parent_, question, shown, {}, BoxButton::No)) {
    case BoxButton::Yes: return Answer::Yes;
    case BoxButton::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace kvt::ui
