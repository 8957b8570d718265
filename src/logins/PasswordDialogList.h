#pragma once
// The login editor's hidden message list (`MList`, section "OWN_PASSWORD"): its texts by
// position, so that a language file replaces them item by item.

#include "logins/TfrmPasswordModel.h"

#include <string>
#include <vector>

namespace kvt {

inline constexpr const char* kPasswordDialogList = "MList.Items";

// The built-in list, in its fixed order.
std::vector<std::string> passwordDialogList(const PasswordDialogTexts& texts = {});
// The dialog's texts from a list; an item the list lacks is empty (a language may shorten it).
PasswordDialogTexts passwordDialogTexts(const std::vector<std::string>& items);

} // namespace kvt
