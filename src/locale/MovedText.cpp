#include "locale/MovedText.h"

#include <optional>

namespace kvt {
namespace {

// No value of a language file holds a line break, so a text still holding one was not in it.
constexpr std::string_view kAbsent = "\n";

std::optional<std::string> storedText(const std::function<void(FormTexts&)>& restore, const TextPlace& place)
{
    FormTexts probe(place.section);
    probe.set(place.key, kAbsent);
    restore(probe);
    std::string text = probe.textOr(place.key, kAbsent);
    if (text == kAbsent)
        return std::nullopt;
    return text;
}

} // namespace

std::string movedText(const std::function<void(FormTexts&)>& restore, const TextPlace& place, const TextPlace& oldPlace,
                      std::string_view builtIn)
{
    if (auto text = storedText(restore, place))
        return *text;
    if (auto text = storedText(restore, oldPlace))
        return *text;
    return std::string(builtIn);
}

} // namespace kvt
