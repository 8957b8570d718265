#pragma once
#include <stdexcept>
#include <string>

namespace kvt::cli {

// Wrong usage: exit 2 with the usage line of the command.
class UsageError : public std::runtime_error {
public:
    UsageError(const std::string& reason, std::string usage) : std::runtime_error(reason), usage_(std::move(usage)) {}
    const std::string& usage() const { return usage_; }

private:
    std::string usage_;
};

// --help at any level: print the usage of that level and succeed.
class HelpRequested : public std::runtime_error {
public:
    explicit HelpRequested(const std::string& usage) : std::runtime_error(usage) {}
};

// A refused or failed operation: exit 1 with "kvt16: <reason>".
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& reason) : std::runtime_error(reason) {}
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDiffer = 3;

} // namespace kvt::cli
