/*
 * Keeps one form's texts in memory and exchanges them with an INI document. Built-in texts are
 * registered through set and setList first; restoreFrom then overwrites only what is registered,
 * so it has to run after them, and writeTo puts the merged result back. Names match without regard
 * to letter case, as they do in the document. Each list lives in its own section, whose name both
 * directions take from listSection.
 */
#include "locale/FormTexts.h"

#include <algorithm>
#include <strings.h>

namespace kvt {
namespace {

constexpr long kMaxListItems = 100000; // a damaged Count must not exhaust memory

// The sizes are compared first because a string_view need not end in a null; strncasecmp then
// stays within both.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

template <typename Items>
auto findNamed(Items& items, std::string_view name, auto nameOf)
{
    return std::find_if(items.begin(), items.end(), [&](const auto& i) { return sameName(nameOf(i), name); });
}

// Whether the list's section already holds just these items, so that writing it would change nothing.
bool holdsExactly(const IniDocument& document, const std::string& section, const std::vector<std::string>& items)
{
    // The extra key is Count itself: two items need exactly three keys, so a section with leftover
    // items does not pass.
    if (document.keyCount(section) != items.size() + 1 ||
        document.number(section, "Count") != static_cast<long>(items.size()))
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (document.value(section, "Item" + std::to_string(i)) != items[i])
            return false;
    return true;
}

} // namespace

std::string FormTexts::listSection(std::string_view formSection, std::string_view listName)
{
    return std::string(formSection) + "." + std::string(listName);
}

void FormTexts::set(std::string_view key, std::string_view text)
{
    auto it = findNamed(entries_, key, [](const TextEntry& e) -> const std::string& { return e.key; });
    if (it != entries_.end())
        it->text = text;
    else
        entries_.push_back({std::string(key), std::string(text)});
}

// Replaces the whole list under that name; items are not merged.
void FormTexts::setList(std::string_view name, std::vector<std::string> items)
{
    auto it = findNamed(lists_, name, [](const TextList& l) -> const std::string& { return l.name; });
    if (it != lists_.end())
        it->items = std::move(items);
    else
        lists_.push_back({std::string(name), std::move(items)});
}

std::optional<std::string> FormTexts::text(std::string_view key) const
{
    auto it = findNamed(entries_, key, [](const TextEntry& e) -> const std::string& { return e.key; });
    if (it == entries_.end())
        return std::nullopt;
    return it->text;
}

std::string FormTexts::textOr(std::string_view key, std::string_view fallback) const
{
    return text(key).value_or(std::string(fallback));
}

// The pointer leads into lists_, so a later setList that adds a list can invalidate it.
const TextList* FormTexts::list(std::string_view name) const
{
    auto it = findNamed(lists_, name, [](const TextList& l) -> const std::string& { return l.name; });
    return it == lists_.end() ? nullptr : &*it;
}

std::string FormTexts::item(std::string_view listName, size_t index) const
{
    const TextList* found = list(listName);
    if (found == nullptr || index >= found->items.size())
        return {};
    return found->items[index];
}

void FormTexts::restoreFrom(const IniDocument& document)
{
    for (TextEntry& entry : entries_) {
        // A key present with an empty value still replaces the built-in text; only a missing key
        // keeps it.
        if (auto stored = document.value(section_, entry.key))
            entry.text = *stored;
    }
    for (TextList& list : lists_) {
        const std::string section = listSection(section_, list.name);
        const long count = document.number(section, "Count").value_or(0);
        // A missing or non-numeric Count reads as 0, so the built-in list stays.
        if (count <= 0 || count > kMaxListItems)
            continue;
        std::vector<std::string> items;
        items.reserve(static_cast<size_t>(count));
        // A missing item becomes an empty text, which keeps the later ones at their index: Count 3
        // without Item1 gives Item0, "", Item2.
        for (long i = 0; i < count; ++i)
            items.push_back(document.value(section, "Item" + std::to_string(i)).value_or(""));
        list.items = std::move(items);
    }
}

void FormTexts::writeTo(IniDocument& document) const
{
    for (const TextEntry& entry : entries_)
        document.setValue(section_, entry.key, entry.text);
    for (const TextList& list : lists_) {
        const std::string section = listSection(section_, list.name);
        // Skipping matters because removeSection marks the document modified even if the same
        // items are then written again.
        if (holdsExactly(document, section, list.items))
            continue;
        // Without the removal, going from five items to three would leave Item3 and Item4 behind.
        document.removeSection(section);
        document.setValue(section, "Count", std::to_string(list.items.size()));
        for (size_t i = 0; i < list.items.size(); ++i)
            document.setValue(section, "Item" + std::to_string(i), list.items[i]);
    }
}

} // namespace kvt
