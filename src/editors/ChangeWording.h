#pragma once
// A change line in the words of the editors, for the technician who is about to send it:
// "Zone_Class[0].EntryDelay: 20 -> 45" becomes "Zone 1 (Front door), Entry Delay: 20 -> 45".
// The record is named as its editor labels it, with the description the site gives it; the value
// by its caption (FieldCaptions). A value that no editor names keeps its technical name, so that
// no change is left out or made to look like another.
//
// Header only, like FieldCaptions, which is all this needs.

#include "editors/FieldCaptions.h"
#include "model/PanelDefinition.h"
#include "util/Latin1.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvt {

inline std::string changeInEditorsWords(std::string_view line, const FieldCaptions& captions,
                                        const PanelDefinition& site)
{
    const std::string_view name = changedName(line);
    const std::string_view rest = line.substr(name.size());
    const auto path = parseFieldPath(name);
    if (!path)
        return latin1ToUtf8(line);
    // A caption of the whole field stands for each of its elements and parts: their indexes follow
    // it as written ("Output Control[2][11]"), so that no two changes read alike.
    const std::string caption = captions.captionOf(name);
    const size_t fieldEnd = name.find(path->field, path->isSiteDetail() ? 0 : name.find('.')) + path->field.size();
    const std::string_view suffix = name.substr(fieldEnd);
    std::string words = caption.empty() ? std::string(name) : caption;
    if (!caption.empty() && !suffix.empty() &&
        (!path->part.empty() || captions.captionOf(name.substr(0, fieldEnd)) == caption))
        words += suffix;
    // The site's texts hold one byte a character; captions are UTF-8 already.
    const std::string values = latin1ToUtf8(rest);
    if (path->isSiteDetail())
        return words + values;

    std::string record = captions.recordLabelOf(*path);
    const RecordStore* store = site.findStore(path->store);
    if (const FieldDef* description = FieldCaptions::descriptionFieldOf(*path);
        description != nullptr && store != nullptr && path->record < store->count()) {
        const std::string text = store->record(path->record).text(*description);
        if (!text.empty())
            record += " (" + latin1ToUtf8(text) + ")";
    }
    return record.empty() ? words + values : record + ", " + words + values;
}

inline std::vector<std::string> changesInEditorsWords(const std::vector<std::string>& lines,
                                                      const FieldCaptions& captions, const PanelDefinition& site)
{
    std::vector<std::string> worded;
    worded.reserve(lines.size());
    for (const std::string& line : lines)
        worded.push_back(changeInEditorsWords(line, captions, site));
    return worded;
}

} // namespace kvt
