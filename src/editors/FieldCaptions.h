#pragma once
// The caption a person knows a changed value by, shown beside its technical name in the history
// window: the caption of the editor control that shows it ("Zone_Class[0].EolResistor" -> "End of
// Line resistor"); when the field's own editor has none or more than one for it, the times
// editor's; else the caption of the field table ("Use 2k2 End of Line Resistor" would be it when
// no editor names it); else nothing. The site details take the main window's labels, the notes
// the miscellaneous editor's page.
//
// Controls that show only a part of a value (one box of a mask, the number or the mode boxes of
// a PA message reference, an output control group) carry no caption of the whole field.
//
// Header only: the editors' tables are all this needs.

#include "editors/AreaEditor.h"
#include "editors/DialEditor.h"
#include "editors/FieldPath.h"
#include "editors/KeypadEditor.h"
#include "editors/MiscEditor.h"
#include "editors/NumberEditor.h"
#include "editors/OutputEditor.h"
#include "editors/RadioEditor.h"
#include "editors/RecordLabel.h"
#include "editors/TimeZoneEditor.h"
#include "editors/TimesEditor.h"
#include "editors/UserEditor.h"
#include "editors/ZoneEditor.h"
#include "model/AreaRecord.h"
#include "model/DialRecord.h"
#include "model/KeypadRecord.h"
#include "model/MiscRecord.h"
#include "model/NumberRecord.h"
#include "model/OutputRecord.h"
#include "model/PendantRecord.h"
#include "model/RadioRecord.h"
#include "model/SceneRecord.h"
#include "model/TimeZoneRecord.h"
#include "model/UserRecord.h"
#include "model/ZoneRecord.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

namespace field_captions {

// The editor of a store: its field table, its binding table, its texts (its language section)
// and, for a store of several records, how it names the record it shows.
struct StoreEditor {
    const RecordLayout* layout;
    const BindingTable& (*bindings)();
    const FormTexts& (*texts)();
    const RecordEditorSpec& (*spec)() = nullptr;
};

inline std::span<const StoreEditor> storeEditors()
{
    static const StoreEditor kEditors[] = {
        {&UserRecord::kLayout, user_editor::bindings, user_editor::texts, user_editor::spec},
        {&ZoneRecord::kLayout, zone_editor::bindings, zone_editor::texts, zone_editor::spec},
        {&AreaRecord::kLayout, area_editor::bindings, area_editor::texts, area_editor::spec},
        {&OutputRecord::kLayout, output_editor::bindings, output_editor::texts, output_editor::spec},
        {&KeypadRecord::kLayout, keypad_editor::bindings, keypad_editor::texts, keypad_editor::spec},
        {&TimeZoneRecord::kLayout, time_zone_editor::bindings, time_zone_editor::texts, time_zone_editor::spec},
        {&RadioRecord::kLayout, radio_editor::bindings, radio_editor::texts, radio_editor::spec},
        {&PendantRecord::kLayout, pendant_editor::bindings, pendant_editor::texts, pendant_editor::spec},
        {&NumberRecord::kLayout, number_editor::bindings, number_editor::texts, number_editor::spec},
        {&SceneRecord::kLayout, scene_editor::bindings, scene_editor::texts, scene_editor::spec},
        {&DialRecord::kLayout, dial_editor::bindings, dial_editor::texts, nullptr},
        {&MiscRecord::kLayout, misc_editor::bindings, misc_editor::texts, nullptr},
    };
    return kEditors;
}

// The main window's labels of the site details, as built (its section "MAIN FORM").
inline const FormTexts& mainFormLabels()
{
    static const FormTexts form = [] {
        FormTexts texts("MAIN FORM");
        texts.set("LocLab.Caption", "Location");
        texts.set("PhLab.Caption", "Phone Number");
        texts.set("CodeLab.Caption", "Security Code");
        return texts;
    }();
    return form;
}

// A site detail and the component whose caption names it.
struct SiteDetailLabel {
    std::string_view detail;
    const FormTexts& (*texts)();
    std::string_view component;
};

inline std::span<const SiteDetailLabel> siteDetailLabels()
{
    static const SiteDetailLabel kLabels[] = {
        {"location", mainFormLabels, "LocLab"},
        {"phone", mainFormLabels, "PhLab"},
        {"securityCode", mainFormLabels, "CodeLab"},
        {"notes", misc_editor::texts, "NotesPage"},
    };
    return kLabels;
}

// Whether the control shows the whole value the path names.
inline bool showsWhole(const ControlBinding& binding, const FieldPath& path)
{
    if (binding.field == nullptr || binding.field->name != path.field)
        return false;
    switch (binding.kind) {
    case ControlKind::Element:
    case ControlKind::ElementCheck: return path.element == binding.index && path.part.empty();
    case ControlKind::MaskBit:
    case ControlKind::PaNumber:
    case ControlKind::PaMode:
    case ControlKind::CheckList: return false;
    default: return !path.element && path.part.empty();
    }
}

// The key the editor's texts keep a control's caption under: its own, or its label's.
inline std::string captionKey(const ControlBinding& binding, const FormTexts& builtIn)
{
    const std::string own = binding.control + ".Caption";
    if (builtIn.text(own))
        return own;
    return (binding.label.empty() ? labelOf(binding.control) : binding.label) + ".Caption";
}

} // namespace field_captions

class FieldCaptions {
public:
    // The built-in captions.
    FieldCaptions() = default;
    // The captions as `texts` have them: builtInTexts() restored from the active language file.
    // A section or key missing there keeps its built-in text.
    explicit FieldCaptions(std::vector<FormTexts> texts) : texts_(std::move(texts)) {}

    // Every section the captions come from, with its built-in texts.
    static std::vector<FormTexts> builtInTexts()
    {
        std::vector<FormTexts> all;
        for (const auto& editor : field_captions::storeEditors())
            all.push_back(editor.texts());
        all.push_back(times_editor::texts());
        all.push_back(field_captions::mainFormLabels());
        return all;
    }

    // The label the record's editor shows for the record a path names ("Zone 1", "Area B"), or
    // the editor's window caption for a store of one record; empty for a site detail.
    std::string recordLabelOf(const FieldPath& path) const
    {
        const field_captions::StoreEditor* editor = editorOf(path);
        if (editor == nullptr)
            return {};
        const FormTexts& builtIn = editor->texts();
        if (editor->spec == nullptr)
            return text(builtIn, "Form.Caption");
        const RecordEditorSpec& spec = editor->spec();
        return recordLabel(text(builtIn, std::string(spec.wordLabel) + ".Caption"), path.record, spec.numbering);
    }

    // The field that the record's editor shows as its description (a zone's "Front door"), if any.
    static const FieldDef* descriptionFieldOf(const FieldPath& path)
    {
        const field_captions::StoreEditor* editor = editorOf(path);
        if (editor == nullptr || editor->spec == nullptr)
            return nullptr;
        const std::string_view control = editor->spec().descriptionControl;
        for (const ControlBinding& binding : editor->bindings())
            if (binding.control == control && binding.kind == ControlKind::Text)
                return binding.field;
        return nullptr;
    }

    // The caption of the value named "Store[i].Field..." or a site detail; empty when none.
    std::string captionOf(std::string_view technicalName) const
    {
        const auto path = parseFieldPath(technicalName);
        if (!path)
            return {};
        return path->isSiteDetail() ? siteDetailCaption(*path) : storeValueCaption(*path);
    }

private:
    using Captions = std::set<std::string>;

    std::string text(const FormTexts& builtIn, const std::string& key) const
    {
        const std::string fallback = builtIn.textOr(key, "");
        const auto translated = std::find_if(
            texts_.begin(), texts_.end(), [&](const FormTexts& form) { return form.section() == builtIn.section(); });
        return translated == texts_.end() ? fallback : translated->textOr(key, fallback);
    }

    void addCaption(Captions& captions, const ControlBinding& binding, const FormTexts& builtIn) const
    {
        const std::string caption = text(builtIn, field_captions::captionKey(binding, builtIn));
        if (!caption.empty())
            captions.insert(caption);
    }

    Captions ownEditorCaptions(const field_captions::StoreEditor& editor, const FieldPath& path) const
    {
        Captions captions;
        for (const ControlBinding& binding : editor.bindings())
            if (field_captions::showsWhole(binding, path))
                addCaption(captions, binding, editor.texts());
        return captions;
    }

    Captions timesEditorCaptions(const FieldPath& path) const
    {
        Captions captions;
        for (const auto& row : times_editor::bindings())
            if (row.storeName == path.store && row.record == path.record &&
                field_captions::showsWhole(row.binding, path))
                addCaption(captions, row.binding, times_editor::texts());
        return captions;
    }

    static const field_captions::StoreEditor* editorOf(const FieldPath& path)
    {
        const auto editors = field_captions::storeEditors();
        const auto editor = std::find_if(editors.begin(), editors.end(),
                                         [&](const auto& e) { return e.layout->storeName == path.store; });
        return editor == editors.end() ? nullptr : &*editor;
    }

    std::string storeValueCaption(const FieldPath& path) const
    {
        const field_captions::StoreEditor* editor = editorOf(path);
        if (editor == nullptr)
            return {};
        for (const Captions& captions : {ownEditorCaptions(*editor, path), timesEditorCaptions(path)})
            if (captions.size() == 1)
                return *captions.begin();
        const FieldDef* field = editor->layout->find(path.field);
        return field != nullptr ? std::string(field->caption) : std::string();
    }

    std::string siteDetailCaption(const FieldPath& path) const
    {
        for (const auto& label : field_captions::siteDetailLabels())
            if (label.detail == path.field && !path.element)
                return text(label.texts(), std::string(label.component) + ".Caption");
        return {};
    }

    std::vector<FormTexts> texts_;
};

} // namespace kvt
