// Decodes fuzzed event buffers and writes lines in each of their forms. The input as it stands
// checks the size refusal; its first 1794 bytes (padded with zeros) are the buffer whose ring is
// walked, every line checked; bytes beyond serve as a translated template, since language files
// are outside input too. Only the first lines of the walk are written out: each line is written
// on its own, and the fuzzer picks which lines come first by the ring position, so writing all
// 256 of them would only make each input slower.

#include "events/EList.h"
#include "events/EventCsv.h"
#include "events/EventList.h"
#include "events/EventListing.h"
#include "events/EventPrintout.h"
#include "events/EventTable.h"
#include "util/FormatError.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr size_t kBufferSize = 1794;
constexpr size_t kLinesWritten = 16;
// An event's text in a language file is one line: a few hundred bytes hold every way of writing
// one, and each line written expands it again.
constexpr size_t kTemplateMax = 256;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);

    kvt::EventList list;
    try {
        list.Decode(input);
        check(size == kBufferSize);
    } catch (const kvt::FormatError&) {
        check(size != kBufferSize && list.empty());
    }

    std::vector<std::uint8_t> buffer(input.begin(), input.begin() + static_cast<long>(std::min(size, kBufferSize)));
    buffer.resize(kBufferSize, 0);
    list.Decode(buffer);
    check(list.count() <= 256);

    // The built-in texts are made once; an input that brings a template of its own gets a copy.
    static const kvt::EList builtIn;
    const kvt::EList* chosen = &builtIn;
    std::optional<kvt::EList> translated;
    if (size > kBufferSize) {
        translated.emplace(builtIn);
        const std::string pattern(input.begin() + kBufferSize,
                                  input.begin() + static_cast<long>(std::min(size, kBufferSize + kTemplateMax)));
        translated->setText(0, pattern);
        if (!list.empty())
            translated->setText(list.lines().front().code % kvt::EList::kCount, pattern);
        chosen = &*translated;
    }
    const kvt::EList& texts = *chosen;

    size_t n = 0;
    for (const kvt::EventLine& line : list.lines()) {
        ++n;
        check(line.code != 0);
        check(line.areaLetter == '?' || (line.areaLetter >= 'A' && line.areaLetter <= 'Z'));
        if (n > kLinesWritten)
            continue;
        (void)kvt::formatEventListingLine(n, line, texts);
        (void)kvt::formatEventCsvRow(n, line, texts);
        (void)kvt::eventPrintLine(line, texts);
        check(kvt::eventTableRow(n, line, texts).details.size() <= kvt::kEventDetailsMaxLength);
    }
    return 0;
}
