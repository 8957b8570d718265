#pragma once
#include <stdexcept>
#include <string>

namespace kvt {

// The site history could not be opened, read or written. The message says why; a transfer's
// caller shows it as "history not kept: <reason>" and keeps the transfer's own result.
class HistoryError : public std::runtime_error {
public:
    explicit HistoryError(const std::string& reason) : std::runtime_error(reason) {}
};

// The file is not a database or is damaged: the caller sets it aside and starts a new one.
class HistoryDamaged : public HistoryError {
public:
    explicit HistoryDamaged(const std::string& reason) : HistoryError(reason) {}
};

} // namespace kvt
