#pragma once
#include <optional>
#include <string_view>

namespace kvt {

// What a history record records: FROM Panel, TO Panel, Update, a clock setting, an event read.
enum class TransferKind { Read, Write, Update, Clock, Events };

// "read", "write", "update", "clock", "events": the words the history file and kvt16 use.
std::string_view transferKindName(TransferKind kind);
std::optional<TransferKind> transferKindNamed(std::string_view name);

// Read, write and update leave a configuration; clock settings and event reads do not.
bool keepsConfiguration(TransferKind kind);

} // namespace kvt
