/*
 * Compares a pattern and a name from left to right, returning to the latest '*' when they stop
 * agreeing, and tries once more without a final ".*" for names that have no dot.
 */
#include "FileNamePattern.h"

#include "CaseBlind.h"

namespace setupaid {
namespace {

// Greedy wildcard match with one backtrack point: linear in practice, never recursive, so a
// hostile name cannot make it run long.
bool matchesWildcards(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            // Lets the last star take one more character. For "*AB" and "AAB", B fails against the
            // second A, so the star takes the first A and the rest then matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left over at the end match nothing at all.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool matchesFileNamePattern(std::string_view pattern, std::string_view name) {
    if (matchesWildcards(pattern, name)) {
        return true;
    }
    constexpr std::string_view anyExtension = ".*";
    if (pattern.ends_with(anyExtension) && name.find('.') == std::string_view::npos) {
        return matchesWildcards(pattern.substr(0, pattern.size() - anyExtension.size()), name);
    }
    return false;
}

}  // namespace setupaid
