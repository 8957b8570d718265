/*
 * Sorts a command's words into flags, options with values and positional arguments, as its Spec
 * allows. All of that checking happens in the constructor, so an object that exists has passed it.
 * A mandatory option is checked only when the command calls required().
 */
#include "cli/Arguments.h"

namespace kvt::cli {

Arguments::Arguments(const std::vector<std::string>& words, Spec spec) : spec_(std::move(spec))
{
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help")
            throw HelpRequested(spec_.usage);
        // The size test makes a bare "--" positional, like "-" or "-x".
        if (w.size() > 2 && w.rfind("--", 0) == 0) {
            if (spec_.flags.count(w)) {
                flags_.insert(w);
            } else if (spec_.options.count(w)) {
                if (i + 1 >= words.size())
                    throw UsageError(w + " needs a value", spec_.usage);
                // Takes the next word whatever it looks like: "--out --json" stores "--json" as
                // the value. A repeated option keeps its last value.
                options_[w] = words[++i];
            } else {
                throw UsageError("unknown option " + w, spec_.usage);
            }
        } else {
            positional_.push_back(w);
        }
    }
    if (positional_.size() < spec_.minPositional)
        throw UsageError("missing arguments", spec_.usage);
    if (positional_.size() > spec_.maxPositional)
        throw UsageError("too many arguments", spec_.usage);
}

std::optional<std::string> Arguments::option(const std::string& name) const
{
    auto it = options_.find(name);
    if (it == options_.end())
        return std::nullopt;
    return it->second;
}

std::string Arguments::required(const std::string& name) const
{
    auto value = option(name);
    if (!value)
        throw UsageError(name + " is required", spec_.usage);
    return *value;
}

} // namespace kvt::cli
