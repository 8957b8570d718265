/*
 * Connects the login editor's widgets to a TfrmPasswordModel, which holds the rules and the state.
 * Edits go into the model as they are made, and showModel copies the model's state back to the
 * widgets after set-up and after each name validation. The model is created in textsRestored
 * because it needs the dialog's message texts, so no handler may run before that. OK, Delete and
 * reject each end in the model first and set closed_ before the window closes.
 */
#include "logins/ui/TfrmPassword.h"

#include "logins/PasswordDialogList.h"
#include "ui/MessageBoxes.h"

#include "ui/NamedWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

constexpr int kRightsRows = 9;
constexpr std::size_t kHiddenRight = indexOf(Right::AlternateRealtimeFormat);

QLineEdit* passwordField(const char* name)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

TfrmPassword::TfrmPassword(TDMod& dataModule, LoginTable& table, OperatorLogin& currentLogin, PasswordDialogMode mode,
                           SaveTable save, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), table_(table), current_(currentLogin), mode_(mode),
      save_(std::move(save)), questions_(this)
{
    // The order matters: the widgets must exist before their texts are restored, and the message
    // list must be registered before textsRestored reads it. The focus watch comes last, so the
    // set-up's own focus changes validate nothing.
    build();
    finishBuild({{kPasswordDialogList, passwordDialogList()}});
    restoreTexts();
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == name_)
            LoginNameExit(now);
    });
}

// Qt would drop this connection only in the QObject destructor, when model_ is already gone. A
// focus change while the child widgets are destroyed would then still call LoginNameExit.
TfrmPassword::~TfrmPassword() { disconnect(focusWatch_); }

void TfrmPassword::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFields());
    layout->addWidget(buildRights());
    layout->addWidget(buildButtons());
}

QWidget* TfrmPassword::buildFields()
{
    auto* box = new QWidget;
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    name_ = new QLineEdit;
    name_->setObjectName("LoginName");
    name_->setMaxLength(static_cast<int>(TfrmPasswordModel::kNameFieldLength));
    password1_ = passwordField("Pword1");
    password2_ = passwordField("Pword2");
    nameLabel_ = buddyLabel("LoginNameLab", "Login Name", name_);
    form->addRow(nameLabel_, name_);
    form->addRow(buddyLabel("Pword1Lab", "Password", password1_), password1_);
    form->addRow(buddyLabel("Pword2Lab", "Confirm Password", password2_), password2_);

    // textEdited reports typing only, so setting the name from the model in textsRestored does not
    // come back here as an edit.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { model_->setName(text.toStdString()); });
    for (QLineEdit* field : {password1_, password2_}) {
        connect(field, &QLineEdit::textEdited, this,
                [this] { model_->setPasswords(password1_->text().toStdString(), password2_->text().toStdString()); });
    }
    return box;
}

QWidget* TfrmPassword::buildRights()
{
    auto* group = new QGroupBox(QStringLiteral("Rights"));
    group->setObjectName("RightsGrp");
    auto* grid = new QGridLayout(group);
    for (std::size_t n = 0; n < rights_.size(); ++n) {
        auto* box = new QCheckBox(QString::fromUtf8(rightCaption(n)));
        box->setObjectName(QStringLiteral("Chk%1").arg(n));
        // Fills the grid column by column, nine rows each: right 10 lands in row 10 % 9 = 1,
        // column 10 / 9 = 1.
        grid->addWidget(box, static_cast<int>(n) % kRightsRows, static_cast<int>(n) / kRightsRows);
        connect(box, &QCheckBox::toggled, this, [this, n](bool on) { model_->setChecked(n, on); });
        rights_[n] = box;
    }
    return group;
}

QWidget* TfrmPassword::buildButtons()
{
    auto* buttons = new QDialogButtonBox;
    ok_ = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "OKBtn");
    ok_->setDefault(true);
    cancel_ = named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "CancelBtn");
    delete_ = named(buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::DestructiveRole), "DeleteBtn");
    connect(ok_, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    return buttons;
}

void TfrmPassword::textsRestored()
{
    // A fresh model starts from its defaults, so execute must follow at once to set it up for the
    // mode. The model reports saves through saveReporting, which uses this dialog's callback.
    model_.emplace(
        table_, current_, questions_, [this](const LoginTable& table) { saveReporting(table); },
        passwordDialogTexts(items(kPasswordDialogList)));
    model_->execute(mode_);
    name_->setText(QString::fromStdString(model_->name()));
    showModel();
    if (model_->nameEnabled())
        name_->setFocus();
    else
        password1_->setFocus();
}

void TfrmPassword::showModel()
{
    setWindowTitle(QString::fromStdString(model_->caption()));
    name_->setVisible(model_->nameShown());
    nameLabel_->setVisible(model_->nameShown());
    name_->setEnabled(model_->nameEnabled());
    for (std::size_t n = 0; n < rights_.size(); ++n) {
        // toggled also fires for changes made by code; unblocked, each setChecked would be written
        // back into the model.
        const QSignalBlocker quiet(rights_[n]);
        rights_[n]->setChecked(model_->checkBox(n).checked);
        rights_[n]->setEnabled(model_->checkBox(n).enabled);
    }
    // Must follow the loop, which has just set this box's enabled state from the model like the
    // others.
    rights_[kHiddenRight]->setVisible(false);
    rights_[kHiddenRight]->setEnabled(false);
    delete_->setVisible(model_->deleteShown());
    delete_->setEnabled(model_->deleteShown());
}

void TfrmPassword::saveReporting(const LoginTable& table)
{
    // Without a callback nothing is saved, which lets the dialog be built just to collect its
    // texts.
    if (save_)
        runReporting([this, &table] { save_(table); });
}

// Leaving the name field validates it, except towards the buttons that never validate and OK,
// which validates every field itself.
void TfrmPassword::LoginNameExit(QWidget* now)
{
    // A null widget or one outside the dialog means that focus went to another window, such as a
    // message box, not to another field.
    if (closed_ || now == nullptr || !isAncestorOf(now) || now == cancel_ || now == delete_ || now == ok_)
        return;
    const auto error = model_->validateName();
    // Validation can change the model, so the widgets are refreshed whether or not it failed.
    showModel();
    if (error) {
        MessageBoxes::inform(this, *error);
        name_->setFocus();
    }
}

void TfrmPassword::OKBtnClick()
{
    if (auto error = model_->validateName()) {
        showModel();
        MessageBoxes::inform(this, *error);
        name_->setFocus();
        return;
    }
    showModel();
    if (auto error = model_->validatePasswords()) {
        MessageBoxes::inform(this, *error);
        password1_->setFocus();
        return;
    }
    // Both validations have passed here, each having shown its own message on failure; any result
    // but Accepted leaves the dialog open.
    const TfrmPasswordModel::OkResult result = model_->ok();
    if (result.close != PasswordDialogClose::Accepted)
        return;
    // From here on a focus change no longer validates the name, and reject no longer cancels the
    // model.
    closed_ = true;
    accept();
}

void TfrmPassword::DeleteBtnClick()
{
    // Any other result means the dialog stays open. After a deletion it closes as rejected, so the
    // caller's dialog result is the same as for Cancel.
    if (model_->deleteLogin() != PasswordDialogClose::Cancelled)
        return;
    closed_ = true;
    QDialog::reject();
}

void TfrmPassword::reject()
{
    // Escape and the window's close button also arrive here, so they cancel the model just as the
    // Cancel button does. The flag keeps that to one time.
    if (!closed_) {
        closed_ = true;
        model_->cancel();
    }
    QDialog::reject();
}

} // namespace kvt::ui
