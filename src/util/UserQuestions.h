#pragma once
// The questions a dialog asks before it changes something that cannot be undone (deleting,
// overwriting, changing the defaults). A window answers them with message boxes whose Enter key
// means No; tests answer them from a script.

#include "util/UserMessage.h"

namespace kvt {

enum class Answer { Yes, No, Cancel };
enum class QuestionButtons { YesNo, YesNoCancel };

class UserQuestions {
public:
    virtual ~UserQuestions() = default;
    virtual Answer ask(const UserMessage& question, QuestionButtons buttons) = 0;
};

} // namespace kvt
