#pragma once
// The core's questions (UserQuestions) asked through the program's message boxes, so that a test
// answers them ahead like any other box.

#include "util/UserQuestions.h"

class QWidget;

namespace kvt::ui {

class MessageBoxQuestions : public UserQuestions {
public:
    explicit MessageBoxQuestions(QWidget* parent) : parent_(parent) {}
    Answer ask(const UserMessage& question, QuestionButtons buttons) override;

private:
    QWidget* parent_;
};

} // namespace kvt::ui
