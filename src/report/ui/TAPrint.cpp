/*
 * Holds the built-in caption lists and fills the report's captions from a copy of them that the
 * data module has restored.
 */
#include "report/ui/TAPrint.h"

namespace kvt::ui {

TAPrint::TAPrint(TDMod& dataModule) : dataModule_(dataModule), builtIn_(kTextSection)
{
    for (size_t list = 0; list < ReportCaptions::kListCount; ++list)
        builtIn_.setList(listKey(list), ReportCaptions::defaultList(list));
}

std::string TAPrint::listKey(size_t list) { return std::string(ReportCaptions::listName(list)) + ".Items"; }

ReportCaptions TAPrint::reloadCaptions()
{
    // Restoring into a copy leaves builtIn_ unchanged, so the next reload starts from the built-in
    // lists again.
    FormTexts texts = builtIn_;
    dataModule_.restoreTexts(texts);
    ReportCaptions captions;
    for (size_t list = 0; list < ReportCaptions::kListCount; ++list) {
        if (const TextList* restored = texts.list(listKey(list)))
            captions.replaceList(list, restored->items);
    }
    dataModule_.writeBackTexts(texts);
    return captions;
}

} // namespace kvt::ui
