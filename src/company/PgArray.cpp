/*
 * Commas go between elements only, so an empty list gives {} and the single element a"b gives
 * {"a\"b"}.
 */
#include "company/PgArray.h"

namespace kvt {

std::string pgTextArray(const std::vector<std::string>& elements)
{
    std::string literal = "{";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            literal += ',';
        // Quoted even when the text is NULL, which PostgreSQL would otherwise read as a null
        // element.
        literal += '"';
        for (const char c : elements[i]) {
            if (c == '"' || c == '\\')
                literal += '\\';
            literal += c;
        }
        literal += '"';
    }
    literal += '}';
    return literal;
}

} // namespace kvt
