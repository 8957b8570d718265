#pragma once
// The command letters of the panel protocol. `NextCommand` and `ActiveCommand` hold one of them,
// or kNoCommand. kReadEvents is an operation only: it is carried out with read-memory requests.

namespace kvt::command {

inline constexpr char kNoCommand = 0;
inline constexpr char kIdlePoll = 'N';
inline constexpr char kIdentify = 'V';
inline constexpr char kReadMemory = 'E';
inline constexpr char kWriteMemory = 'e';
inline constexpr char kReadEvents = 'F';
inline constexpr char kSetSecurityCode = 's';
inline constexpr char kSetClock = 'r';
inline constexpr char kReadClock = 'R';
inline constexpr char kLiveState = 'M';
inline constexpr char kAction = 'p';
inline constexpr char kKeyHistory = 'L';
inline constexpr char kKeypadStatus = 'K';
inline constexpr char kClearEvents = 'f';
inline constexpr char kEndConnection = 'q';

// The letters that may be asked for as the next operation of a connection.
constexpr bool isOperation(char letter)
{
    switch (letter) {
    case kIdlePoll:
    case kIdentify:
    case kReadMemory:
    case kWriteMemory:
    case kReadEvents:
    case kSetSecurityCode:
    case kSetClock:
    case kReadClock:
    case kLiveState:
    case kAction:
    case kKeyHistory:
    case kKeypadStatus:
    case kClearEvents:
    case kEndConnection: return true;
    default: return false;
    }
}

} // namespace kvt::command
