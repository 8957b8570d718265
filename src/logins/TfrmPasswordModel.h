#pragma once
// What the login editor (`TfrmPassword`) does, without the window: changing the operator's own
// password (mode 0), creating a login (mode 1) and editing or deleting one (mode 2). No operator
// can grant a right he does not hold, nor delete his own login; right 24 is never granted. The
// table is saved whenever the dialog closes, whichever way.

#include "logins/LoginTable.h"
#include "util/UserMessage.h"
#include "util/UserQuestions.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kvt {

enum class PasswordDialogMode { ChangeOwn = 0, CreateNew = 1, EditExisting = 2 };
enum class PasswordDialogClose { StayOpen, Accepted, Cancelled };

// The dialog's texts (its message list in section "OWN_PASSWORD").
struct PasswordDialogTexts {
    std::array<std::string, 3> captions{"Change Own Password", "Create New Password", "Edit Existing Password"};
    std::string noName = "There must be an entry for the login name!!";
    std::string noNameCaption = "Invalid Login...";
    std::string noMatch = "There is no match for the login name!!";
    std::string noMatchCaption = "Non Matching Login...";
    std::string noPasswords = "There must be an entry for the passwords.";
    std::string noPasswordsCaption = "Invalid Password...";
    std::string mismatch = "The two password entries must be the same.";
    std::string mismatchCaption = "Invalid Compare...";
    std::string reallyDelete = "Are you sure you want to DELETE this login ?";
    std::string reallyDeleteCaption = "Checking...";
};

class TfrmPasswordModel {
public:
    // The name field accepts this many characters.
    static constexpr std::size_t kNameFieldLength = 20;

    struct CheckBox {
        bool checked = false;
        bool enabled = false;
    };
    struct OkResult {
        PasswordDialogClose close = PasswordDialogClose::StayOpen;
        std::optional<UserMessage> error; // the first validation failure
    };
    using SaveTable = std::function<void(const LoginTable&)>;

    TfrmPasswordModel(LoginTable& table, OperatorLogin& currentLogin, UserQuestions& questions, SaveTable save,
                      PasswordDialogTexts texts = {});

    // The dialog's set-up for a mode.
    void execute(PasswordDialogMode mode);

    PasswordDialogMode mode() const { return mode_; }
    const std::string& caption() const { return caption_; }
    bool nameShown() const { return nameShown_; }
    bool nameEnabled() const { return nameEnabled_; }
    const std::string& name() const { return name_; }
    // The field keeps at most kNameFieldLength characters.
    void setName(const std::string& name);
    void setPasswords(const std::string& first, const std::string& second);
    const CheckBox& checkBox(std::size_t n) const { return checkBoxes_.at(n); }
    // Ticks or clears check box n; a disabled check box does not change.
    void setChecked(std::size_t n, bool checked);
    bool deleteShown() const { return deleteShown_; }
    const OperatorLogin* foundLogin() const { return found_; }

    // Leaving the name field. The error to show, if it fails.
    std::optional<UserMessage> validateName();
    std::optional<UserMessage> validatePasswords() const;

    OkResult ok();
    // Delete (mode 2): asks, and on Yes removes the found login and closes as cancelled.
    PasswordDialogClose deleteLogin();
    PasswordDialogClose cancel();

private:
    std::optional<UserMessage> failure(const std::string& caption, const std::string& text) const;
    void enableHeldRights();
    void finish();

    LoginTable& table_;
    OperatorLogin& current_;
    UserQuestions& questions_;
    SaveTable save_;
    PasswordDialogTexts texts_;

    PasswordDialogMode mode_ = PasswordDialogMode::ChangeOwn;
    std::string caption_;
    bool nameShown_ = true;
    bool nameEnabled_ = true;
    std::string name_;
    std::string password1_;
    std::string password2_;
    std::array<CheckBox, kNamedRightCount> checkBoxes_{};
    bool deleteShown_ = false;
    OperatorLogin* found_ = nullptr;
};

} // namespace kvt
