#pragma once
// The shared message table (`TUtility`.`MsgList`): 353 texts addressed by index, of which the program
// uses "Error", the button captions and "Invalid File Format"; the other indexes are fixed but unused.
// Also the rule by which the system message box picks its buttons from the box type.

#include "locale/FormTexts.h"

#include <optional>
#include <vector>

namespace kvt {

inline constexpr size_t kMessageTableSize = 353;

namespace msg {
inline constexpr size_t Error = 1;
inline constexpr size_t Yes = 141;
inline constexpr size_t No = 142;
inline constexpr size_t Cancel = 143;
inline constexpr size_t Ok = 144;
inline constexpr size_t Abort = 145;
inline constexpr size_t Retry = 146;
inline constexpr size_t Ignore = 147;
inline constexpr size_t InvalidFileFormat = 256;
} // namespace msg

// The table's built-in texts, section "TUtility", list "MsgList.Items".
FormTexts messageTableTexts();
inline constexpr const char* kMessageList = "MsgList.Items";

enum class BoxButton { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The buttons of a box of `type` (its low four bits): 0 OK; 2 Abort, Retry, Ignore; 3 Yes, No,
// Cancel; 4 Yes, No; 5 Retry, Cancel. Nothing for any other type (the box says "Response Type").
std::optional<std::vector<BoxButton>> boxButtons(unsigned type);
// The index of the button's caption in the message table.
size_t buttonCaptionIndex(BoxButton button);

} // namespace kvt
