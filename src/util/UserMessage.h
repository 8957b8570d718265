#pragma once
// A message box's caption and text with its icon: what the core hands a window to show, so the
// texts and the choice of box stay testable without a window.

#include "util/MessageIcon.h"

#include <string>

namespace kvt {

struct UserMessage {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::Information;

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

} // namespace kvt
