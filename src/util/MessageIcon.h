#pragma once
// The icon of a message box, shared by every subsystem that asks a window for one.

namespace kvt {

enum class MessageIcon {
    Information,
    Question,
    Warning,
    Exclamation = Warning, // the same box: the link's texts call it so
    Stop,
};

} // namespace kvt
