/*
 * Shows the text fields of a modem record in two groups and builds a new record from them. The
 * table kModemTextFields drives everything: its index selects the caption, the edit field in
 * fields_ and the record member. showRecord copies a record into the fields and modemInfo() copies
 * them back, on top of current_. The form never changes current_, so the caller has to ask for
 * modemInfo() after Done.
 */
#include "link/ui/TModemForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The field captions, in the order of kModemTextFields.
constexpr std::array<const char*, kModemTextFields.size()> kCaptions{
    "Initialize", "Dial", "Dial Suffix", "Cancel Dial", "Hangup",      "Configure", "Answer", "Okay",
    "Connect",    "Busy", "Voice",       "No Carrier",  "No Dialtone", "Error",     "Ring",
};

// The maximum length alone decides the group. A command given the length of a response would move
// to the return codes.
bool isResponse(const ModemTextField& field) { return field.maxLength == kModemResponseLength; }

} // namespace

TModemForm::TModemForm(TDMod& dataModule, const ModemInfo& current, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), current_(current)
{
    build();
    finishBuild();
    restoreTexts();
}

void TModemForm::build()
{
    setObjectName("ModemForm");
    setWindowTitle(QStringLiteral("Modem Information"));
    auto* groups = new QHBoxLayout;
    // The two calls differ in the last argument and together cover the whole table, so each slot
    // of fields_ is set. showRecord and modemInfo use the slots without a null check.
    groups->addWidget(buildGroup("CommandsGrp", "Commands", false), 3);
    groups->addWidget(buildGroup("ReturnCodesGrp", "Return Codes", true), 2);

    auto* buttons = new QDialogButtonBox;
    QPushButton* defaults = buttons->addButton(QStringLiteral("Default"), QDialogButtonBox::ResetRole);
    defaults->setObjectName("DefaultBtn");
    // Enter keeps what was typed: only Done may take it, never the button that discards it.
    defaults->setAutoDefault(false);
    QPushButton* done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName("DoneBtn");
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
    cancel->setAutoDefault(false);
    // Replaces the texts on screen only; Cancel afterwards still discards them.
    connect(defaults, &QPushButton::clicked, this, [this] { showRecord(defaultModemInfo()); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    // Made the default once it is in the dialog, so that the dialog takes it back as its default
    // after the focus has passed through another button.
    done->setDefault(true);
    // Must follow both buildGroup calls, which make the fields it fills.
    showRecord(current_);
}

QGroupBox* TModemForm::buildGroup(const char* name, const char* title, bool responses)
{
    auto* group = new QGroupBox(QString::fromUtf8(title));
    group->setObjectName(name);
    auto* form = new QFormLayout(group);
    // Skipped entries still count in i, so a field keeps its table index whichever group it lands
    // in. If entry 0 is a command and entry 1 a response, the second group skips 0 and fills
    // fields_[1].
    for (std::size_t i = 0; i < kModemTextFields.size(); ++i) {
        const ModemTextField& field = kModemTextFields[i];
        if (isResponse(field) != responses)
            continue;
        auto* edit = new QLineEdit;
        // The size is passed along because valueName is not assumed to end in a zero byte.
        edit->setObjectName(QString::fromUtf8(field.valueName.data(), static_cast<qsizetype>(field.valueName.size())));
        edit->setMaxLength(static_cast<int>(field.maxLength));
        edit->setMinimumWidth(responses ? 140 : 200);
        auto* label = new QLabel(QString::fromUtf8(kCaptions[i]));
        label->setObjectName(edit->objectName() + "Lab");
        label->setBuddy(edit);
        form->addRow(label, edit);
        fields_[i] = edit;
    }
    return group;
}

// setText cuts a text longer than the field's maximum length, so an overlong value is already
// shortened on screen.
void TModemForm::showRecord(const ModemInfo& info)
{
    for (std::size_t i = 0; i < kModemTextFields.size(); ++i)
        fields_[i]->setText(QString::fromStdString(info.*kModemTextFields[i].field));
}

ModemInfo TModemForm::modemInfo() const
{
    // Starting from current_ carries over the members that have no edit field. After Default these
    // still come from current_, not from the defaults, before acceptModemFields has the last word.
    ModemInfo edited = current_;
    for (std::size_t i = 0; i < kModemTextFields.size(); ++i)
        edited.*kModemTextFields[i].field = fields_[i]->text().toStdString();
    return acceptModemFields(edited);
}

} // namespace kvt::ui
