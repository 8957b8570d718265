#pragma once
// A new history file appears whole: it is made under a name of its own beside the target, in
// write-ahead-log mode and with the current schema, and then linked into place. Two programs that
// both find the file missing each make one; the first link wins and the other program opens that
// file, so none ever meets a file half made (one still in rollback-journal mode, say) and none
// writes to a file that another is about to replace.

#include <chrono>
#include <filesystem>

namespace kvt {

// Makes `file` when it is missing; true when this call put it in place. HistoryError when it
// cannot be made (a read-only folder, a full disk).
bool makeHistoryFileWhenMissing(const std::filesystem::path& file, std::chrono::milliseconds busyWait);

} // namespace kvt
