/*
 * Shows and stores one page of controls per area, with the binding rows rebuilt for each area
 * letter and displayed record.
 */
#include "editors/AreaSidePages.h"

#include "editors/FieldBinding.h"
#include "editors/RecordLabel.h"
#include "editors/SharedCaptions.h"
#include "model/AreaRecord.h"

#include <utility>

namespace kvt {

AreaSidePages::AreaSidePages(Partn_Class& areas, std::string wordLabel, PageBindings bindings)
    : areas_(areas), wordLabel_(std::move(wordLabel)), bindings_(std::move(bindings))
{
}

// Reads through the const record, so showing cannot change an area.
void AreaSidePages::show(EditorView& view, size_t recordIndex) const
{
    for (size_t area = 0; area < areas_.count(); ++area) {
        const std::string letter = areaLetter(area);
        ConstRecord record = std::as_const(areas_).record(area);
        showFields(view, bindings_(letter, recordIndex), record);
        view.setCaption(pageLabel(letter),
                        describedOr(record.text(AreaRecord::Description), view.caption(wordLabel_), letter));
    }
}

// The method is const although it writes the areas, which are held by reference. Pass the index
// last given to show(), or the controls' values go to another record's bytes.
void AreaSidePages::store(const EditorView& view, size_t recordIndex) const
{
    for (size_t area = 0; area < areas_.count(); ++area)
        storeFields(view, bindings_(areaLetter(area), recordIndex), areas_.record(area));
}

} // namespace kvt
