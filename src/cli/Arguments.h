#pragma once
// The words of one command: positional arguments, flags and options with a value, checked
// against what the command accepts.

#include "cli/CliError.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kvt::cli {

class Arguments {
public:
    struct Spec {
        std::string usage;
        size_t minPositional = 0;
        size_t maxPositional = 0;
        std::set<std::string> flags;   // "--json"
        std::set<std::string> options; // "--out" (take a value)
    };

    Arguments(const std::vector<std::string>& words, Spec spec);

    const std::vector<std::string>& positional() const { return positional_; }
    const std::string& at(size_t i) const { return positional_.at(i); }
    bool flag(const std::string& name) const { return flags_.count(name) != 0; }
    std::optional<std::string> option(const std::string& name) const;
    std::string required(const std::string& name) const;
    const std::string& usage() const { return spec_.usage; }

private:
    Spec spec_;
    std::vector<std::string> positional_;
    std::set<std::string> flags_;
    std::map<std::string, std::string> options_;
};

} // namespace kvt::cli
