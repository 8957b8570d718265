#pragma once
#include <stdexcept>
#include <string>

namespace kvt {

// The company database could not do what was asked. The kind tells the caller what to do next:
// an unreachable server means working offline; the others end the exchange with the reason.
class CompanyError : public std::runtime_error {
public:
    enum class Kind {
        Unreachable, // no connection: the data folder is the working copy until the next try
        Refused,     // the role lacks a privilege for the step
        Schema,      // the schema is missing, or newer than this program's
        Failed,      // any other failure of a statement
    };

    CompanyError(Kind kind, const std::string& reason) : std::runtime_error(reason), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Runs a step against the company database. A refusal for lack of privilege is told with the step
// and what the role needs, for instance "the company database refused to store history records:
// permission denied for table history_record (the role needs INSERT on history_record)".
template <typename Action>
auto namingPrivilege(const std::string& what, const std::string& privilege, Action&& action) -> decltype(action())
{
    try {
        return action();
    } catch (const CompanyError& e) {
        if (e.kind() != CompanyError::Kind::Refused)
            throw;
        throw CompanyError(CompanyError::Kind::Refused, "the company database refused to " + what + ": " + e.what() +
                                                            " (the role needs " + privilege + ")");
    }
}

} // namespace kvt
