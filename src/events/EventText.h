#pragma once
// The text of an event: its template from `EList` with the placeholders filled in.
//   %d  the item number     %e  the area number     %c  the area letter
// A '%' followed by any other character is dropped together with that character; a '%'
// that ends the template is dropped on its own.

#include "events/EList.h"
#include "events/EventLine.h"

#include <string>
#include <string_view>

namespace kvt {

std::string expandEventTemplate(std::string_view eventTemplate, const EventLine& line);
std::string eventText(const EList& texts, const EventLine& line);

} // namespace kvt
