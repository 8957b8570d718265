/*
 * Fetches the template for an event's code and fills it in a single pass, so inserted values are
 * not scanned for placeholders again.
 */
#include "events/EventText.h"

namespace kvt {

std::string expandEventTemplate(std::string_view eventTemplate, const EventLine& line)
{
    std::string text;
    text.reserve(eventTemplate.size() + 8);
    for (size_t i = 0; i < eventTemplate.size(); ++i) {
        const char c = eventTemplate[i];
        if (c != '%') {
            text += c;
            continue;
        }
        // Moves on to the character after the '%'. With item 5, "Zone %d" gives "Zone 5"; "100%%"
        // gives "100".
        if (++i == eventTemplate.size())
            break;
        switch (eventTemplate[i]) {
        case 'd': text += std::to_string(line.item); break;
        case 'e': text += std::to_string(line.area); break;
        case 'c': text += line.areaLetter; break;
        default: break;
        }
    }
    return text;
}

std::string eventText(const EList& texts, const EventLine& line)
{
    return expandEventTemplate(texts.eventTemplate(line.code), line);
}

} // namespace kvt
