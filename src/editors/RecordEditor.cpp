/*
 * Moves one window through the records of a store: each is shown into the controls and written
 * back from them, with the private masks held here in between. Stepping, storing and restoring all
 * act on one index, which FormActivate sets before the first show. Virtual hooks let a derived
 * editor change the label, the fields or the work around them.
 */
#include "editors/RecordEditor.h"

#include "editors/FieldBinding.h"

#include <cassert>
#include <utility>

namespace kvt {

RecordEditor::RecordEditor(PanelDefinition& panel, RecordStore& store, EditorView& view, const OperatorLogin& login,
                           const RecordEditorSpec& spec)
    : panel_(panel), store_(store), view_(view), login_(login), spec_(spec)
{
    // The mask loops index a fixed array of this size, so a longer list would run past its end.
    assert(spec.privateMasks.size() <= kMaxPrivateMasks);
}

void RecordEditor::FormActivate(size_t startIndex)
{
    index_ = startIndex < count() ? startIndex : 0;
    view_.setWindowCaption(view_.caption(control::kForm));
    view_.setEnabled(control::kDefaultBtn, mayChange());
    // Nothing typed would be stored: the window says so rather than taking it.
    view_.setReadOnly(!mayChange());
    prepare();
    ShowRecord();
}

void RecordEditor::ShowRecord()
{
    view_.setCaption(spec_.labelControl, label());
    showFields(std::as_const(store_).record(index_));
    afterShow();
    view_.setFocus(spec_.descriptionControl);
}

void RecordEditor::StoreRecord()
{
    if (!mayChange())
        return;
    // Comes before the controls are read, so what it changes in them is stored too.
    beforeStore();
    storeFields(current());
}

std::string RecordEditor::label() const { return recordLabel(wordCaption(), index_, spec_.numbering); }

void RecordEditor::showFields(ConstRecord record)
{
    kvt::showFields(view_, *spec_.bindings, record);
    for (size_t n = 0; n < spec_.privateMasks.size(); ++n)
        privateMasks_[n] = static_cast<uint8_t>(record.number(*spec_.privateMasks[n]));
}

void RecordEditor::storeFields(Record record)
{
    kvt::storeFields(view_, *spec_.bindings, record);
    for (size_t n = 0; n < spec_.privateMasks.size(); ++n)
        record.setNumber(*spec_.privateMasks[n], privateMasks_[n]);
}

void RecordEditor::step(bool forward)
{
    StoreRecord();
    // Moves only after the store above, which writes at the old index. Adding count() first keeps
    // the unsigned index from going below zero: with 8 records, Previous from 0 gives 7. The store
    // must not be empty, as the modulo divides by its size.
    index_ = forward ? (index_ + 1) % count() : (index_ + count() - 1) % count();
    ShowRecord();
}

void RecordEditor::NextBtnClick() { step(true); }
void RecordEditor::PrevBtnClick() { step(false); }

void RecordEditor::DefaultBtnClick()
{
    // The button is disabled without the right; a stray call must not change the store either.
    if (!mayChange())
        return;
    store_.RestoreRecordDefault(index_);
    ShowRecord();
}

void RecordEditor::DoneBtnClick() { StoreRecord(); }

} // namespace kvt
