#pragma once
// The user-visible texts of one form, as its language section holds them: one entry per translatable
// property ("ClkBtn.Caption" -> "Synch Clock") and one list per hidden text list ("MList.Items"),
// kept in a section of its own named "<form section>.<list name>" with Count and Item0, Item1, ...
// A form starts from its built-in texts; a language file replaces those it has, and when the form
// closes it writes all of them back, so the active language file ends up complete.

#include "locale/IniDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

struct TextEntry {
    std::string key; // component name, a point and property: "LoginLab.Caption"
    std::string text;
};

struct TextList {
    std::string name; // component name, a point and property: "MList.Items"
    std::vector<std::string> items;
};

class FormTexts {
public:
    FormTexts() = default;
    explicit FormTexts(std::string section) : section_(std::move(section)) {}

    const std::string& section() const { return section_; }

    // Adds a built-in text; a second text under the same key replaces the first.
    void set(std::string_view key, std::string_view text);
    void setList(std::string_view name, std::vector<std::string> items);

    std::optional<std::string> text(std::string_view key) const;
    // The text, or `fallback` when the form has none under that key.
    std::string textOr(std::string_view key, std::string_view fallback) const;
    const TextList* list(std::string_view name) const;
    // An item of a list; empty when the list is shorter (a language may shorten a list).
    std::string item(std::string_view list, size_t index) const;

    const std::vector<TextEntry>& entries() const { return entries_; }
    const std::vector<TextList>& lists() const { return lists_; }

    // Takes every text the document has for this form: a present key replaces its entry, a list
    // section with a Count above zero replaces the list. Keys the form does not know are ignored.
    void restoreFrom(const IniDocument& document);
    // Writes every text and list into the document (list sections are replaced whole).
    void writeTo(IniDocument& document) const;

    static std::string listSection(std::string_view formSection, std::string_view listName);

private:
    std::string section_;
    std::vector<TextEntry> entries_;
    std::vector<TextList> lists_;
};

} // namespace kvt
