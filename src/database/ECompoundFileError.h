#pragma once
#include <stdexcept>
#include <string>

namespace kvt {

// What went wrong in the container; each kind has one fixed text of the system's own.
enum class CompoundFileFault {
    InvalidFile,      // "Invalid compound file"
    NotFound,         // "File/Directory not found"
    SizeExceeded,     // "File size exceeds maximum allowable"
    BusyUpdating,     // "Compound file is busy updating"
    IndexOutOfBounds, // "Index out of bounds"
};

// The container's failure. text() is the system's fixed text for the kind; reason() says, for
// a damaged file, what exactly was found. what() is the text, followed by ": " and the reason
// when there is one.
class ECompoundFileError : public std::runtime_error {
public:
    explicit ECompoundFileError(CompoundFileFault fault, const std::string& reason = {});

    CompoundFileFault fault() const { return fault_; }
    std::string text() const;
    const std::string& reason() const { return reason_; }

    static const char* textOf(CompoundFileFault fault);

private:
    CompoundFileFault fault_;
    std::string reason_;
};

} // namespace kvt
