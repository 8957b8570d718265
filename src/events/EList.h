#pragma once
// The event viewer's text list `EList`: the templates of event codes 0 to 101, then the
// viewer's own texts. Positions are fixed; a language file may replace any text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvt {

class EList {
public:
    static constexpr size_t kLastEventCode = 101;
    static constexpr size_t kInvalidEvent = 0;
    static constexpr size_t kUntitled = 102;
    static constexpr size_t kPrintedCaption = 103;
    static constexpr size_t kEventsFilterName = 104;
    static constexpr size_t kDefaultLocation = 105;
    static constexpr size_t kClearQuestion = 106;
    static constexpr size_t kClearCaption = 107;
    static constexpr size_t kCount = 108;

    EList();

    // The built-in (English) text at a position.
    static std::string_view defaultText(size_t index);

    // Positions beyond the list are refused with std::out_of_range.
    const std::string& text(size_t index) const;
    void setText(size_t index, std::string text);

    // The template for an event code; codes without a template of their own (above 101,
    // where the list holds the viewer's texts or nothing) use the "Invalid Event" template.
    const std::string& eventTemplate(uint8_t code) const;

private:
    std::array<std::string, kCount> texts_;
};

} // namespace kvt
