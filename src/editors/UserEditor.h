#pragma once
// `TUserConfig`: the 50 users and the installer (record 50). The installer shows and stores
// only its description and code; its code needs at least three digits.

#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

#include <optional>
#include <string>

namespace kvt {

namespace user_editor {
inline constexpr std::string_view kInstallerWord = "InstMsg";
inline constexpr std::string_view kCodeErrorLabel = "ErrMsg";
inline constexpr std::string_view kTimeZoneButton = "TZBtn";
inline constexpr std::string_view kFourTwoGroup = "FourTwoGrp";
inline constexpr size_t kInstallerCodeMin = 3;

// The description and the code: all the installer record shows.
const BindingTable& commonBindings();
// The sixteen option boxes and the two 4+2 codes of a user.
const BindingTable& userOnlyBindings();
// Both, in the window's order.
const BindingTable& bindings();
const RecordEditorSpec& spec();
// Section "USERS".
const FormTexts& texts();
} // namespace user_editor

// The code check run when the code field is left: true when the code may stay as typed (any
// user's code; the installer's only with 3 to 6 digits).
bool codeAcceptable(size_t index, std::string_view code);

class UserEditor : public RecordEditor {
public:
    UserEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);

    bool showsInstaller() const;
    // Leaving the code field: the message box text to show when the code is refused
    // (the caption of the hidden label ErrMsg), nothing when it is accepted.
    std::optional<std::string> UserCodeUserValidation() const;

protected:
    std::string label() const override;
    void showFields(ConstRecord record) override;
    void storeFields(Record record) override;

private:
    void showUserControls(bool visible);
};

} // namespace kvt
