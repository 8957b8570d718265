/*
 * Collects an editor's built-in texts under keys made of a component name and a property. Texts
 * given explicitly go in first and the binding rows fill the keys still free, so an editor can
 * override a row's caption by listing that component itself.
 */
#include "editors/FormTextBuilder.h"

namespace kvt {
namespace {

// Kinds whose control shows only a value, so the caption belongs to a separate label; other kinds
// carry it on the control.
bool labelled(ControlKind kind)
{
    return kind == ControlKind::Number || kind == ControlKind::Element || kind == ControlKind::Time ||
           kind == ControlKind::PaNumber;
}

// The first text given for a key wins: a shared caption copied later must not replace it.
void add(FormTexts& form, const std::string& key, const std::string& text)
{
    // An empty text doesn't claim its key, so a later source can still supply one.
    if (!text.empty() && !form.text(key))
        form.set(key, text);
}

void addBinding(FormTexts& form, const ControlBinding& b)
{
    // One row covers three boxes, each with its own caption. Their order must match the one in
    // which the boxes are shown and read.
    if (b.kind == ControlKind::PaMode) {
        static const std::string kBoxCaptions[] = {"Low Volume", "Repeat", "Siren"};
        for (size_t i = 0; i < b.boxes.size(); ++i)
            add(form, b.boxes[i] + ".Caption", kBoxCaptions[i]);
        return;
    }
    // A Check row "KbdSet" gives "KbdSet.Caption"; a Number row "Count" gives "CountLab.Caption",
    // unless the row names its own label.
    std::string captioned = !labelled(b.kind) ? b.control : b.label.empty() ? labelOf(b.control) : b.label;
    add(form, captioned + ".Caption", b.caption);
    add(form, b.control + ".Hint", b.hint);
    if (!b.items.empty() && !form.list(b.control + ".Items"))
        form.setList(b.control + ".Items", b.items);
}

} // namespace

std::string labelOf(std::string_view control) { return std::string(control) + "Lab"; }

std::string captionIn(const FormTexts& form, std::string_view component)
{
    return form.textOr(std::string(component) + ".Caption", "");
}

FormTexts buildFormTexts(std::string section, const TextPairs& captions, const TextPairs& hints,
                         const BindingTable& bindings, std::vector<TextList> lists)
{
    FormTexts form(std::move(section));
    // Lists go in before the rows, because addBinding skips a list whose name is already present.
    for (TextList& list : lists)
        form.setList(list.name, std::move(list.items));
    for (const auto& [component, caption] : captions)
        add(form, component + ".Caption", caption);
    for (const auto& [component, hint] : hints)
        add(form, component + ".Hint", hint);
    for (const ControlBinding& b : bindings)
        addBinding(form, b);
    return form;
}

// Editors put these pairs at the front of their captions, and as the first text wins, a later pair
// for the same button has no effect.
TextPairs recordEditorButtons()
{
    return {{"PrevBtn", "Previous"},
            {"NextBtn", "Next"},
            {"DoneBtn", "OK"},
            {"DefaultBtn", "Default"},
            {"CancelBtn", "Cancel"}};
}

} // namespace kvt
