/*
 * Builds the shared message table and links message boxes to it: boxButtons turns a box type into
 * buttons, and buttonCaptionIndex gives the table index of each caption.
 */
#include "locale/MessageTable.h"

namespace kvt {

FormTexts messageTableTexts()
{
    // Created at full size so that every fixed index can be assigned directly; the entries not set
    // below stay empty.
    std::vector<std::string> items(kMessageTableSize);
    items[msg::Error] = "Error";
    items[msg::Yes] = "Yes";
    items[msg::No] = "No";
    items[msg::Cancel] = "Cancel";
    items[msg::Ok] = "OK";
    items[msg::Abort] = "Abort";
    items[msg::Retry] = "Retry";
    items[msg::Ignore] = "Ignore";
    items[msg::InvalidFileFormat] = "Invalid File Format";
    FormTexts texts("TUtility");
    texts.setList(kMessageList, std::move(items));
    return texts;
}

std::optional<std::vector<BoxButton>> boxButtons(unsigned type)
{
    // The mask drops the higher bits, so 0x24 is treated as 4 and gives Yes and No, while 1 gives
    // nothing.
    switch (type & 0x0F) {
    case 0: return std::vector{BoxButton::Ok};
    case 2: return std::vector{BoxButton::Abort, BoxButton::Retry, BoxButton::Ignore};
    case 3: return std::vector{BoxButton::Yes, BoxButton::No, BoxButton::Cancel};
    case 4: return std::vector{BoxButton::Yes, BoxButton::No};
    case 5: return std::vector{BoxButton::Retry, BoxButton::Cancel};
    default: return std::nullopt;
    }
}

size_t buttonCaptionIndex(BoxButton button)
{
    switch (button) {
    case BoxButton::Ok: return msg::Ok;
    case BoxButton::Cancel: return msg::Cancel;
    case BoxButton::Abort: return msg::Abort;
    case BoxButton::Retry: return msg::Retry;
    case BoxButton::Ignore: return msg::Ignore;
    case BoxButton::Yes: return msg::Yes;
    case BoxButton::No: return msg::No;
    }
    // Reached only by a value outside the enumeration, since each named button returns above.
    return msg::Ok;
}

} // namespace kvt
