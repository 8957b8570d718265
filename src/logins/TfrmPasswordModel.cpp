/*
 * Runs the login editor's three modes on the login table. execute clears the previous run and sets
 * the mode, the setters take in the fields, and validateName finds the record and prepares the
 * check boxes. ok repeats both validations before it writes anything, while deleteLogin removes
 * the found record after a question. Accepting, deleting and cancelling all end in finish, which
 * hands the table to the save callback.
 */
#include "logins/TfrmPasswordModel.h"

#include "logins/LoginPrompt.h"
#include "util/Crc16.h"
#include "util/TrimBlanks.h"

namespace kvt {
namespace {

constexpr std::size_t kHiddenRight = indexOf(Right::AlternateRealtimeFormat);

} // namespace

TfrmPasswordModel::TfrmPasswordModel(LoginTable& table, OperatorLogin& currentLogin, UserQuestions& questions,
                                     SaveTable save, PasswordDialogTexts texts)
    : table_(table), current_(currentLogin), questions_(questions), save_(std::move(save)), texts_(std::move(texts))
{
}

void TfrmPasswordModel::execute(PasswordDialogMode mode)
{
    mode_ = mode;
    // A record left from the previous run would make validateName skip its search and ok write to
    // the wrong login.
    found_ = nullptr;
    checkBoxes_.fill(CheckBox{});
    deleteShown_ = false;
    name_.clear();
    password1_.clear();
    password2_.clear();
    nameShown_ = true;
    nameEnabled_ = true;
    caption_ = texts_.captions.at(static_cast<std::size_t>(mode));
    if (mode == PasswordDialogMode::ChangeOwn) {
        name_ = current_.name;
        nameShown_ = false;
        // Makes validateName return at once, so this mode needs only the passwords.
        nameEnabled_ = false;
    }
}

void TfrmPasswordModel::setName(const std::string& name) { name_ = name.substr(0, kNameFieldLength); }

void TfrmPasswordModel::setPasswords(const std::string& first, const std::string& second)
{
    password1_ = first;
    password2_ = second;
}

void TfrmPasswordModel::setChecked(std::size_t n, bool checked)
{
    CheckBox& box = checkBoxes_.at(n);
    // A disabled box keeps its state, so a right that enableHeldRights ruled out cannot be ticked
    // afterwards.
    if (box.enabled)
        box.checked = checked;
}

std::optional<UserMessage> TfrmPasswordModel::failure(const std::string& caption, const std::string& text) const
{
    return UserMessage{caption, text, MessageIcon::Stop};
}

std::optional<UserMessage> TfrmPasswordModel::validateName()
{
    if (!nameEnabled_)
        return std::nullopt;
    const std::string name(trimBlanks(name_));
    if (name.empty())
        return failure(texts_.noNameCaption, texts_.noName);
    // Searches once per run. With a record found, a changed name is its new name rather than
    // another search, and ticks made since then are not overwritten by the stored rights.
    if (mode_ == PasswordDialogMode::EditExisting && !found_) {
        found_ = table_.findByName(name);
        if (!found_)
            return failure(texts_.noMatchCaption, texts_.noMatch);
        for (std::size_t n = 0; n < checkBoxes_.size(); ++n)
            checkBoxes_[n].checked = found_->Rights[n] != 0;
        // Compares addresses: the operator's own record can be edited but not deleted, since
        // current_ still refers to it.
        deleteShown_ = found_ != &current_;
    }
    enableHeldRights();
    return std::nullopt;
}

// Only rights the operator holds can be ticked; the others are cleared, so editing another's
// login drops the rights the editor lacks.
void TfrmPasswordModel::enableHeldRights()
{
    for (std::size_t n = 0; n < checkBoxes_.size(); ++n) {
        // The hidden right stays disabled even when the operator's record has its flag set.
        checkBoxes_[n].enabled = n != kHiddenRight && current_.has(n);
        if (!checkBoxes_[n].enabled)
            checkBoxes_[n].checked = false;
    }
}

std::optional<UserMessage> TfrmPasswordModel::validatePasswords() const
{
    if (password1_.empty() || password2_.empty())
        return failure(texts_.noPasswordsCaption, texts_.noPasswords);
    if (Crc16Text(password1_) != Crc16Text(password2_))
        return failure(texts_.mismatchCaption, texts_.mismatch);
    return std::nullopt;
}

TfrmPasswordModel::OkResult TfrmPasswordModel::ok()
{
    OkResult result;
    // The || stops at the first failure, so a name error is shown before a password error, and the
    // table is untouched until both checks pass.
    if ((result.error = validateName()) || (result.error = validatePasswords()))
        return result;
    const std::uint16_t hash = Crc16Text(password1_);
    if (mode_ == PasswordDialogMode::ChangeOwn) {
        current_.passwordHash = hash;
    } else {
        OperatorLogin* target = found_;
        // Appended only after validation, so a refused OK leaves no blank login behind. append
        // returns the stored element, so the writes below land in the table.
        if (mode_ == PasswordDialogMode::CreateNew)
            target = &table_.append(OperatorLogin{});
        // Trimmed because LoginPrompt trims the typed name before it searches.
        target->name = trimBlanks(name_).substr(0, OperatorLogin::kNameMax);
        target->passwordHash = hash;
        checkBoxes_[kHiddenRight].checked = false;
        for (std::size_t n = 0; n < checkBoxes_.size(); ++n)
            target->Rights[n] = checkBoxes_[n].checked ? 1 : 0;
    }
    finish();
    result.close = PasswordDialogClose::Accepted;
    return result;
}

PasswordDialogClose TfrmPasswordModel::deleteLogin()
{
    if (!deleteShown_ || !found_ || found_ == &current_)
        return PasswordDialogClose::StayOpen;
    const UserMessage question{texts_.reallyDeleteCaption, texts_.reallyDelete, MessageIcon::Question};
    if (questions_.ask(question, QuestionButtons::YesNo) != Answer::Yes)
        return PasswordDialogClose::StayOpen;
    table_.remove(found_);
    // The record no longer exists after remove, so the pointer is dropped before anything else can
    // use it.
    found_ = nullptr;
    deleteShown_ = false;
    finish();
    // Cancelled means here only that the dialog closes without OK; the table has changed.
    return PasswordDialogClose::Cancelled;
}

PasswordDialogClose TfrmPasswordModel::cancel()
{
    // Cancelling calls the save as well, but the typed fields are not in the table, as only ok
    // writes them there.
    finish();
    return PasswordDialogClose::Cancelled;
}

void TfrmPasswordModel::finish()
{
    checkBoxes_[kHiddenRight].checked = false;
    // Without a callback, the changes stay in memory.
    if (save_)
        save_(table_);
}

} // namespace kvt
