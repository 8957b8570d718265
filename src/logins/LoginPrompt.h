#pragma once
// The main window's login prompt: the lookup of the typed name and password in the login table
// and the three-strikes rule, with the texts the window shows.

#include "logins/LoginTable.h"
#include "util/UserMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace kvt {

// The main window's texts for logins (its message list, positions 1 to 5).
struct LoginPromptTexts {
    std::string loggedOn = "You have logged on successfully.";
    std::string strikeThree = "Strike Three!   You're Out!";
    std::string incorrect = "Incorrect Login or Password";
    std::string notRecognised = "The login or password you entered was not recognised!";
    std::string tryAgain = "If at first you don't succeed...";
};

enum class LoginOutcome {
    LoggedOn,  // `login` is the operator's record
    TryAgain,  // show the message, clear both fields, focus the name
    StruckOut, // show the message, then the program ends
};

struct LoginAttempt {
    LoginOutcome outcome = LoginOutcome::TryAgain;
    const OperatorLogin* login = nullptr;
    std::string status;                 // for the status bar; empty: leave it as it is
    std::optional<UserMessage> message; // the box to show
};

class LoginPrompt {
public:
    static constexpr int kStrikes = 3;
    // The password field holds at most this many characters.
    static constexpr std::size_t kPasswordFieldLength = 10;

    explicit LoginPrompt(LoginPromptTexts texts = {}) : texts_(std::move(texts)) {}

    // What the password field holds once `typed` has been typed into it: lower case, cut to the
    // field's length. A script's password goes through this so that it logs in exactly as typing.
    static std::string passwordFieldText(std::string_view typed);

    // A submit with the two fields' contents. The name's outer blanks do not count (stored names
    // have none). An empty field or a name and password that match no login is a failed attempt.
    LoginAttempt submit(const LoginTable& table, std::string_view name, std::string_view password);
    int failures() const { return failures_; }

private:
    LoginPromptTexts texts_;
    int failures_ = 0;
};

} // namespace kvt
