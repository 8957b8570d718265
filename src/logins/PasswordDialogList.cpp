/*
 * Converts the login editor's texts to a flat list and back. The captions come first, then the
 * messages in the order of one table of member pointers, which both directions share so that
 * positions cannot drift apart.
 */
#include "logins/PasswordDialogList.h"

#include <array>

namespace kvt {
namespace {

using Member = std::string PasswordDialogTexts::*;

// Item 0 to 2 are the captions of the three modes; the messages follow.
constexpr std::size_t kCaptionCount = 3;
// The order fixes the item numbers of language files; moving an entry would put translations under
// the wrong message.
constexpr std::array<Member, 10> kMessages{
    &PasswordDialogTexts::noName,       &PasswordDialogTexts::noNameCaption,
    &PasswordDialogTexts::noMatch,      &PasswordDialogTexts::noMatchCaption,
    &PasswordDialogTexts::noPasswords,  &PasswordDialogTexts::noPasswordsCaption,
    &PasswordDialogTexts::mismatch,     &PasswordDialogTexts::mismatchCaption,
    &PasswordDialogTexts::reallyDelete, &PasswordDialogTexts::reallyDeleteCaption,
};

const std::string& itemOf(const std::vector<std::string>& items, std::size_t index)
{
    static const std::string empty;
    return index < items.size() ? items[index] : empty;
}

} // namespace

std::vector<std::string> passwordDialogList(const PasswordDialogTexts& texts)
{
    std::vector<std::string> items(texts.captions.begin(), texts.captions.end());
    for (const Member member : kMessages)
        items.push_back(texts.*member);
    return items;
}

// Items the list lacks overwrite the built-in texts with empty ones.
PasswordDialogTexts passwordDialogTexts(const std::vector<std::string>& items)
{
    PasswordDialogTexts texts;
    for (std::size_t i = 0; i < kCaptionCount; ++i)
        texts.captions[i] = itemOf(items, i);
    // Message 0, noName, comes from item 3 and message 9, reallyDeleteCaption, from item 12.
    for (std::size_t i = 0; i < kMessages.size(); ++i)
        texts.*kMessages[i] = itemOf(items, kCaptionCount + i);
    return texts;
}

} // namespace kvt
