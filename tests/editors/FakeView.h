/*
 * Stands in for an editor window in tests. What an editor writes through the EditorView setters
 * lands in public maps, and a test plays the operator by calling the same setters before it runs
 * one of the editor's handlers. Setting a control notifies nobody, so a handler that should react
 * must be called by the test itself. A control that has not been set reads as a fallback: empty,
 * zero or unchecked, yet enabled and visible.
 */
#pragma once
// An editor window without widgets: every control is a slot in a map, addressed by name.

#include "editors/EditorView.h"
#include "editors/FormTextBuilder.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvt::test {

class FakeView : public EditorView {
public:
    FakeView() = default;
    // A window built from a form's built-in texts: its captions are those of the table.
    explicit FakeView(const FormTexts& form)
    {
        static constexpr std::string_view kCaption = ".Caption";
        // Entries whose key has another ending are skipped. "ChkZEol.Caption" is filed under
        // "ChkZEol", the name by which editors ask for it.
        for (const TextEntry& t : form.entries())
            if (t.key.ends_with(kCaption))
                captions[t.key.substr(0, t.key.size() - kCaption.size())] = t.text;
        // The control's name ends at the first dot, so "NumbMode.Items" fills the list of
        // "NumbMode". A name without a dot is kept whole, since find then returns npos.
        for (const TextList& l : form.lists())
            lists[l.name.substr(0, l.name.find('.'))] = l.items;
    }

    void setReadOnly(bool on) override { readOnly = on; }

    std::string text(std::string_view c) const override { return get(texts, c, std::string()); }
    void setText(std::string_view c, std::string_view v) override { texts[std::string(c)] = std::string(v); }
    int64_t value(std::string_view c) const override { return get(values, c, int64_t{0}); }
    void setValue(std::string_view c, int64_t v) override { values[std::string(c)] = v; }
    bool checked(std::string_view c) const override { return get(checks, c, false); }
    void setChecked(std::string_view c, bool v) override { checks[std::string(c)] = v; }
    bool itemChecked(std::string_view c, size_t item) const override
    {
        // List items share the map of the plain check boxes: item 3 of a list "L" sits under
        // "L#3".
        return get(checks, std::string(c) + "#" + std::to_string(item), false);
    }
    void setItemChecked(std::string_view c, size_t item, bool v) override
    {
        checks[std::string(c) + "#" + std::to_string(item)] = v;
    }
    void setEnabled(std::string_view c, bool v) override { enabled[std::string(c)] = v; }
    void setVisible(std::string_view c, bool v) override { visible[std::string(c)] = v; }
    void setMinimum(std::string_view c, int64_t v) override { minimum[std::string(c)] = v; }
    void setFocus(std::string_view c) override { focus = std::string(c); }
    void setCurrentPage(std::string_view n, std::string_view p) override { pages[std::string(n)] = std::string(p); }
    std::string caption(std::string_view c) const override { return get(captions, c, std::string()); }
    void setCaption(std::string_view c, std::string_view v) override { captions[std::string(c)] = std::string(v); }
    void setWindowCaption(std::string_view v) override { windowCaption = std::string(v); }
    std::vector<std::string> items(std::string_view c) const override
    {
        return get(lists, c, std::vector<std::string>());
    }
    void setItems(std::string_view c, const std::vector<std::string>& v) override { lists[std::string(c)] = v; }

    // True is also the answer for a control the editor left alone, so it is the false result that
    // proves a call to setEnabled.
    bool isEnabled(std::string_view c) const { return get(enabled, c, true); }
    bool isVisible(std::string_view c) const { return get(visible, c, true); }

    bool readOnly = false;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, int64_t, std::less<>> values;
    std::map<std::string, bool, std::less<>> checks;
    std::map<std::string, bool, std::less<>> enabled;
    std::map<std::string, bool, std::less<>> visible;
    std::map<std::string, int64_t, std::less<>> minimum;
    std::map<std::string, std::string, std::less<>> pages;
    std::map<std::string, std::string, std::less<>> captions;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
    std::string focus;
    std::string windowCaption;

private:
    // The type of the fallback fixes the type returned. Reading through find leaves the map as it
    // was, where operator[] would add an entry.
    template <typename Map, typename T>
    static T get(const Map& map, std::string_view key, T fallback)
    {
        // The maps compare with std::less<>, which lets find take the string_view without building
        // a string first.
        auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }
};

} // namespace kvt::test
