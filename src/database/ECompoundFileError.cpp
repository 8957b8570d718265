/*
 * Turns a fault kind and an optional reason into an exception whose message is fixed at
 * construction, while both parts stay readable on their own.
 */
#include "database/ECompoundFileError.h"

namespace kvt {
namespace {

std::string messageOf(CompoundFileFault fault, const std::string& reason)
{
    // InvalidFile with the reason "short header" gives "Invalid compound file: short header";
    // without a reason no colon is added.
    std::string message = ECompoundFileError::textOf(fault);
    if (!reason.empty())
        message += ": " + reason;
    return message;
}

} // namespace

ECompoundFileError::ECompoundFileError(CompoundFileFault fault, const std::string& reason)
    : std::runtime_error(messageOf(fault, reason)), fault_(fault), reason_(reason)
{
}

std::string ECompoundFileError::text() const { return textOf(fault_); }

const char* ECompoundFileError::textOf(CompoundFileFault fault)
{
    switch (fault) {
    case CompoundFileFault::InvalidFile: return "Invalid compound file";
    case CompoundFileFault::NotFound: return "File/Directory not found";
    case CompoundFileFault::SizeExceeded: return "File size exceeds maximum allowable";
    case CompoundFileFault::BusyUpdating: return "Compound file is busy updating";
    case CompoundFileFault::IndexOutOfBounds: return "Index out of bounds";
    }
    // Reached only by a value outside the enumeration.
    return "Invalid compound file";
}

} // namespace kvt
