/*
 * Edits the 50 users and the installer in one window and decides what each of them shows. The rows
 * are split into a common table and a user-only table: an ordinary user goes through RecordEditor
 * with both joined, while the installer is shown and stored through the common table alone.
 * showFields and storeFields must branch on the same test, or controls never filled for the
 * installer would be stored into its record. The typed code is checked in the view, not in the
 * record.
 */
#include "editors/UserEditor.h"

#include "editors/FieldBinding.h"
#include "model/UserRecord.h"

namespace kvt {

namespace user_editor {

const BindingTable& commonBindings()
{
    using namespace UserRecord;
    static const BindingTable table{
        bind::description("UserDetail", Name, "User Name or other Information"),
        bind::text("UserCode", Code, entry::digits("999999", 6), "Access Code (up to 6 digits)"),
    };
    return table;
}

const BindingTable& userOnlyBindings()
{
    using namespace UserRecord;
    static const BindingTable table{
        bind::check("UserPA", AreaA, "Area A"),
        bind::check("UserPB", AreaB, "Area B"),
        bind::check("UserPC", AreaC, "Area C"),
        bind::check("UserCS", CanArm, "Arm Areas"),
        bind::check("UsersCU", CanDisarm, "Disarm Areas"),
        bind::check("UserMon", CanEnterStay, "Enter Stay Mode"),
        bind::check("UserUnmon", CanLeaveStay, "Leave Stay Mode"),
        bind::check("UserCtrl", CanControl, "Use Control Mode"),
        bind::check("UserOTL", CanOverrideOtl, "Override OTL"),
        bind::check("UserNums", CanChangePhoneNumbers, "Change Phone Numbers"),
        bind::check("UserRTC", CanChangeClock, "Change the Clock"),
        bind::check("UserPrint", CanPrintEvents, "Print the Event Buffer"),
        bind::check("UserAnswer", CanAnswerPhone, "Can Answer the phone"),
        bind::check("ChangeOwn", CanChangeOwnCode, "Change Own Access Code"),
        bind::check("ChangeOthers", CanChangeOtherCodes, "Change Other Access Codes"),
        bind::check("UserPgm", CanEnterInstaller, "Enter Installer Mode"),
        bind::hexNumber("UsArm", FourTwoArm, "KK", "Arm"),
        bind::hexNumber("UsDis", FourTwoDisarm, "KK", "Disarm"),
    };
    return table;
}

const BindingTable& bindings()
{
    // Joined from the two tables above, so a row added to either one reaches the spec and the form
    // texts without a second edit.
    static const BindingTable table = joined({commonBindings(), userOnlyBindings()});
    return table;
}

const RecordEditorSpec& spec()
{
    // The time zone mask has no row in the binding tables, so the spec gets it through this list.
    // It is static, like the table behind bindings(), so what the spec refers to outlives every
    // editor.
    static constexpr const FieldDef* kMasks[] = {&UserRecord::TimeZoneMask};
    static const RecordEditorSpec spec{"USERS",      "UserName",  "UserMsg", RecordNumbering::Decimal,
                                       "UserDetail", &bindings(), kMasks};
    return spec;
}

const FormTexts& texts()
{
    // The lambda runs on the first call only; later calls return the same texts.
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        // InstMsg and ErrMsg are not just screen text: label() and UserCodeUserValidation() read
        // them back through the view, so their names must match kInstallerWord and
        // kCodeErrorLabel.
        captions.insert(captions.end(), {{"Form", "User Configuration"},
                                         {"InstMsg", "Installer"},
                                         {"UserMsg", "User"},
                                         {"ErrMsg", "Must be 3 or more digits!!"},
                                         {"TZBtn", "Time Zone Expansion"},
                                         {"FourTwoGrp", "4+2 Codes"},
                                         {"UserCodeLab", "Access Code"}});
        TextPairs hints{{"TZBtn", "Press to Set the Time Zone"},
                        {"PrevBtn", "Previous User"},
                        {"NextBtn", "Next User"},
                        {"DoneBtn", "All Done - Leave this Form with New Entries"},
                        {"DefaultBtn", "Set Defaults for THIS User"},
                        {"CancelBtn", "Leave this Form without Making ANY Changes"}};
        return buildFormTexts("USERS", captions, hints, bindings());
    }();
    return form;
}

} // namespace user_editor

bool codeAcceptable(size_t index, std::string_view code)
{
    // Only the lower limit is tested, because the entry mask of UserCode already stops at six
    // digits. At the installer's index "12" is refused and "123" passes; at any other index even
    // an empty code passes.
    return index != UserRecord::kInstaller || code.size() >= user_editor::kInstallerCodeMin;
}

UserEditor::UserEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.users, view, login, user_editor::spec())
{
}

bool UserEditor::showsInstaller() const { return index() == UserRecord::kInstaller; }

std::optional<std::string> UserEditor::UserCodeUserValidation() const
{
    // Judges the text as it stands in the control, which may differ from the stored code until the
    // record is stored.
    if (codeAcceptable(index(), view_.text("UserCode")))
        return std::nullopt;
    return view_.caption(user_editor::kCodeErrorLabel);
}

std::string UserEditor::label() const
{
    // The installer gets a word in place of the numbered label that the base class builds for
    // users.
    return showsInstaller() ? view_.caption(user_editor::kInstallerWord) : RecordEditor::label();
}

void UserEditor::showUserControls(bool visible)
{
    // The button and the group box have no binding rows, so the loop below would miss them.
    view_.setVisible(user_editor::kTimeZoneButton, visible);
    view_.setVisible(user_editor::kFourTwoGroup, visible);
    for (const ControlBinding& b : user_editor::userOnlyBindings())
        view_.setVisible(b.control, visible);
}

void UserEditor::showFields(ConstRecord record)
{
    kvt::showFields(view_, user_editor::commonBindings(), record);
    // Visibility is set on every record change in both directions, since stepping from the
    // installer back to a user has to bring the hidden controls back.
    showUserControls(!showsInstaller());
    if (showsInstaller())
        return;
    RecordEditor::showFields(record);
}

void UserEditor::storeFields(Record record)
{
    // The installer's options, mask and 4+2 codes are not edited here and keep their bytes.
    if (showsInstaller())
        kvt::storeFields(view_, user_editor::commonBindings(), record);
    else
        RecordEditor::storeFields(record);
}

} // namespace kvt
