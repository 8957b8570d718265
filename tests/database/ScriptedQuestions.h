/*
 * Lets a test play the user: answers queued beforehand are handed out first in, first out, one per
 * question, and the questions stay recorded for the test to inspect.
 */
#pragma once
// Answers a dialog's questions from a script and remembers what was asked.

#include "util/UserQuestions.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace kvt::test {

class ScriptedQuestions : public UserQuestions {
public:
    struct Asked {
        UserMessage question;
        QuestionButtons buttons;
    };

    void willAnswer(Answer answer) { answers_.push_back(answer); }

    Answer ask(const UserMessage& question, QuestionButtons buttons) override
    {
        // Recorded before the check for an empty script, so even an unexpected question can be
        // inspected.
        asked.push_back({question, buttons});
        if (answers_.empty())
            throw std::logic_error("a question nobody expected: " + question.text);
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<Asked> asked;

private:
    std::deque<Answer> answers_;
};

} // namespace kvt::test
