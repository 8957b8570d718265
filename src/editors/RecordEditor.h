#pragma once
// What every record editor does, whatever its window: the displayed record's index, showing it
// into the controls and storing it back (only for an operator with the right "Change
// Configuration"), Previous and Next with wrap-around, Default from the defaults copy, OK and
// Cancel, and the private time-zone masks that a picker edits between showing and storing.
// An editor window forwards its buttons to the handlers below and implements EditorView.

#include "editors/ControlBinding.h"
#include "editors/EditorView.h"
#include "editors/RecordLabel.h"
#include "logins/OperatorLogin.h"
#include "model/PanelDefinition.h"

#include <array>
#include <span>
#include <string_view>

namespace kvt {

struct RecordEditorSpec {
    std::string_view section;      // language section ("USERS", ...)
    std::string_view labelControl; // shows the record label ("UserName")
    std::string_view wordLabel;    // hidden label whose caption starts the record label ("UserMsg")
    RecordNumbering numbering = RecordNumbering::Decimal;
    std::string_view descriptionControl; // gets the focus after each show
    const BindingTable* bindings = nullptr;
    // Time-zone masks held by the editor between ShowRecord and StoreRecord (at most two).
    std::span<const FieldDef* const> privateMasks = {};
};

// The common control names of the editors' buttons and hidden window-caption label.
namespace control {
inline constexpr std::string_view kForm = "Form";
inline constexpr std::string_view kDefaultBtn = "DefaultBtn";
} // namespace control

class RecordEditor {
public:
    static constexpr size_t kMaxPrivateMasks = 2;

    RecordEditor(PanelDefinition& panel, RecordStore& store, EditorView& view, const OperatorLogin& login,
                 const RecordEditorSpec& spec);
    virtual ~RecordEditor() = default;
    RecordEditor(const RecordEditor&) = delete;
    RecordEditor& operator=(const RecordEditor&) = delete;

    // Opening: the window caption from the hidden Form label, Default enabled and the fields
    // taking input by right 14,
    // the editor's own preparation, then the record at `startIndex`.
    void FormActivate(size_t startIndex = 0);
    void ShowRecord();
    // Does nothing without the right "Change Configuration".
    void StoreRecord();

    void NextBtnClick();
    void PrevBtnClick();
    // Restores the displayed record from the defaults copy, discarding what was typed.
    void DefaultBtnClick();
    // OK: stores the displayed record; the window then closes.
    void DoneBtnClick();
    // Cancel and Escape: nothing is stored; records stored by Next or Previous stay stored.
    void CancelBtnClick() {}

    size_t index() const { return index_; }
    size_t count() const { return store_.count(); }
    bool mayChange() const { return login_.has(Right::ChangeConfiguration); }
    const RecordEditorSpec& spec() const { return spec_; }

    // The private time-zone mask `n` that the window hands to the time-zone picker.
    uint8_t& privateMask(size_t n) { return privateMasks_.at(n); }

protected:
    // Editor-specific preparation when the window opens (copying shared captions).
    virtual void prepare() {}
    // Fill the controls from the record / write them back; by default the binding table and the
    // private masks.
    virtual void showFields(ConstRecord record);
    virtual void storeFields(Record record);
    // The record label; by default the word label's caption, a blank and the number.
    virtual std::string label() const;
    // Editor-specific enabling after a record is shown.
    virtual void afterShow() {}
    // Runs before the controls are stored (the zones' rule for unused zones).
    virtual void beforeStore() {}

    Record current() { return store_.record(index_); }
    std::string wordCaption() const { return view_.caption(spec_.wordLabel); }

    PanelDefinition& panel_;
    RecordStore& store_;
    EditorView& view_;

private:
    void step(bool forward);

    const OperatorLogin& login_;
    const RecordEditorSpec& spec_;
    size_t index_ = 0;
    std::array<uint8_t, kMaxPrivateMasks> privateMasks_{};
};

} // namespace kvt
