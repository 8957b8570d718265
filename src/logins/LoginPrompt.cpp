/*
 * Turns the two submitted fields into a login record or a counted failure, with the texts to show.
 * The count lives in the prompt, so one prompt object has to serve all attempts that are to count
 * together.
 */
#include "logins/LoginPrompt.h"

#include "util/Crc16.h"
#include "util/TrimBlanks.h"

namespace kvt {
namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string LoginPrompt::passwordFieldText(std::string_view typed)
{
    std::string field(typed.substr(0, kPasswordFieldLength));
    for (char& c : field)
        c = lowerCase(c);
    return field;
}

LoginAttempt LoginPrompt::submit(const LoginTable& table, std::string_view name, std::string_view password)
{
    LoginAttempt attempt;
    const std::string typedName(trimBlanks(name));
    // A name of blanks only is empty by now and fails without a lookup; the password is hashed
    // untrimmed.
    if (!typedName.empty() && !password.empty())
        attempt.login = table.find(typedName, Crc16Text(password));
    if (attempt.login) {
        attempt.outcome = LoginOutcome::LoggedOn;
        attempt.status = texts_.loggedOn;
        return attempt;
    }
    ++failures_;
    // With kStrikes at 3, failures one and two give TryAgain and the third StruckOut. A success in
    // between does not reset the count.
    if (failures_ >= kStrikes) {
        attempt.outcome = LoginOutcome::StruckOut;
        attempt.message = UserMessage{texts_.incorrect, texts_.strikeThree, MessageIcon::Stop};
        return attempt;
    }
    attempt.outcome = LoginOutcome::TryAgain;
    attempt.status = texts_.incorrect;
    attempt.message = UserMessage{texts_.tryAgain, texts_.notRecognised, MessageIcon::Warning};
    return attempt;
}

} // namespace kvt
