#pragma once

#include "Platform.h"

#include <optional>
#include <ostream>
#include <string>

namespace setupaid {

// Stands in for a message box where no person can be asked: writes the box to a text stream
// and takes the answer from SETUPAID_ANSWER ("yes", "no", "ok", "cancel"). When that is unset,
// or names no button of this box, the safe default is taken: No for a Yes/No question (keep
// what is there), OK otherwise.
class ScriptedMessageBox {
public:
    static constexpr const char* AnswerVariable = "SETUPAID_ANSWER";

    // scriptedAnswer: the variable's value, none when unset.
    static MessageAnswer answer(std::optional<std::string> scriptedAnswer, MessageButtons buttons);

    static MessageAnswer show(std::ostream& out,
                              const std::string& caption,
                              const std::string& text,
                              MessageButtons buttons);
};

}  // namespace setupaid
