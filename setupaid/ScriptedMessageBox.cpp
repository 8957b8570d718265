/*
 * Answers a message box without a person: the environment variable's text is parsed, accepted only
 * if the box has that button, and otherwise replaced by a default. show() then writes the caption,
 * text, buttons, answer and where the answer came from to the stream. answer() works on its
 * arguments alone, so the choice can be made without touching the environment.
 */
#include "ScriptedMessageBox.h"

#include "CaseBlind.h"

#include <cstdlib>
#include <string_view>

namespace setupaid {
namespace {

std::optional<MessageAnswer> parseAnswer(std::string_view text) {
    struct Named {
        std::string_view name;
        MessageAnswer answer;
    };
    constexpr Named Answers[] = {{"yes", MessageAnswer::Yes},
                                 {"no", MessageAnswer::No},
                                 {"ok", MessageAnswer::Ok},
                                 {"cancel", MessageAnswer::Cancel}};
    for (const Named& named : Answers) {
        if (equalsCaseBlind(text, named.name)) {
            return named.answer;
        }
    }
    return std::nullopt;
}

// A recognised answer is not enough: "cancel" parses, yet a Yes/No box has no such button, so
// answer() falls back to No.
bool offers(MessageButtons buttons, MessageAnswer answer) {
    switch (buttons) {
        case MessageButtons::Ok:
            return answer == MessageAnswer::Ok;
        case MessageButtons::OkCancel:
            return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    }
    return false;
}

// The default must itself be a button the box offers; show() relies on this to tell a scripted
// answer from a fallback.
MessageAnswer safeDefault(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

const char* buttonsText(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return "OK";
        case MessageButtons::OkCancel:
            return "OK/Cancel";
        case MessageButtons::YesNo:
            return "Yes/No";
    }
    return "";
}

const char* answerText(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Ok:
            return "OK";
        case MessageAnswer::Cancel:
            return "Cancel";
        case MessageAnswer::Yes:
            return "Yes";
        case MessageAnswer::No:
            return "No";
    }
    return "";
}

std::optional<std::string> scriptedAnswerFromEnvironment() {
    const char* value = std::getenv(ScriptedMessageBox::AnswerVariable);
    // Unset and empty differ here: an empty value is passed on, names no button and is reported as
    // such by show().
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

MessageAnswer ScriptedMessageBox::answer(std::optional<std::string> scriptedAnswer,
                                         MessageButtons buttons) {
    if (scriptedAnswer) {
        const auto parsed = parseAnswer(*scriptedAnswer);
        if (parsed && offers(buttons, *parsed)) {
            return *parsed;
        }
    }
    return safeDefault(buttons);
}

MessageAnswer ScriptedMessageBox::show(std::ostream& out,
                                       const std::string& caption,
                                       const std::string& text,
                                       MessageButtons buttons) {
    const auto scripted = scriptedAnswerFromEnvironment();
    const MessageAnswer chosen = answer(scripted, buttons);
    std::string source;
    // Equality with chosen is enough to credit the variable: an unrecognised text parses to none,
    // which equals no answer, and a button the box lacks is never chosen. With "cancel" on a
    // Yes/No box, Cancel differs from No and the last branch is taken.
    if (!scripted) {
        source = std::string("default; set ") + AnswerVariable + " to choose";
    } else if (parseAnswer(*scripted) == chosen) {
        source = std::string("from ") + AnswerVariable;
    } else {
        source = std::string("default; ") + AnswerVariable + "=\"" + *scripted +
                 "\" names no button of this box";
    }
    out << "[" << caption << "] " << text << "\n[" << buttonsText(buttons) << "] -> "
        << answerText(chosen) << " (" << source << ")\n";
    out.flush();
    return chosen;
}

}  // namespace setupaid
