/*
 * Edits a copy of the dialler settings: two number fields and one check box per abort option. The
 * constructor copies the current settings into settings_, and build() fills the widgets from that
 * copy. Done converts the widgets back and closes the dialog only if that succeeds, so after
 * Cancel settings() still returns what was passed in.
 */
#include "link/ui/TDialerParametersForm.h"

#include "ui/NamedWidgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// Counted in characters, so 99999 is the largest number that fits.
constexpr int kNumberFieldLength = 5;

struct AbortBox {
    const char* name;
    const char* caption;
};
// In the order of AbortOn.
constexpr std::array<AbortBox, kAbortOptionCount> kAbortBoxes{{
    {"AbortVoice", "Abort on VOICE"},
    {"AbortBusy", "Abort on BUSY"},
    {"AbortNoCarrier", "Abort on NO CARRIER"},
    {"AbortNoDialTone", "Abort on NO DIALTONE"},
    {"AbortError", "Abort on ERROR"},
}};

// The field has no validator: letters can be typed, and the text is checked when Done converts it.
QLineEdit* numberField(const char* name, int32_t value)
{
    auto* field = new QLineEdit(QString::number(value));
    field->setObjectName(name);
    field->setMaxLength(kNumberFieldLength);
    field->setMaximumWidth(90);
    return field;
}

} // namespace

TDialerParametersForm::TDialerParametersForm(TDMod& dataModule, const DialerSettings& current, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), settings_(current)
{
    build();
    finishBuild();
    restoreTexts();
}

void TDialerParametersForm::build()
{
    setObjectName("DialerParametersForm");
    setWindowTitle(QStringLiteral("Dialling Options"));
    maxRetries_ = numberField("MaxRetries", settings_.maxDialTries);
    retryWait_ = numberField("RetryWait", settings_.retryWaitSeconds);
    auto* form = new QFormLayout;
    form->addRow(buddyLabel("MaxRetriesLab", "Maximum Retries", maxRetries_), maxRetries_);
    form->addRow(buddyLabel("RetryWaitLab", "Time Between Retries", retryWait_), retryWait_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // One index ties together kAbortBoxes, abortOn_ and settings_.abortOn, so their orders must
    // agree. A box moved in the table alone would show and set another option.
    for (std::size_t i = 0; i < kAbortBoxes.size(); ++i) {
        abortOn_[i] = new QCheckBox(QString::fromUtf8(kAbortBoxes[i].caption));
        abortOn_[i]->setObjectName(kAbortBoxes[i].name);
        abortOn_[i]->setChecked(settings_.abortOn[i]);
        layout->addWidget(abortOn_[i]);
    }

    auto* buttons = new QDialogButtonBox;
    QPushButton* done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName("DoneBtn");
    done->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
    // Not connected to accept() directly, because a failed conversion must leave the dialog open.
    connect(done, &QPushButton::clicked, this, [this] { DoneBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TDialerParametersForm::DoneBtnClick()
{
    AbortOptions boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = abortOn_[i]->isChecked();
    // If the conversion throws, the assignment is not reached and settings_ keeps its former
    // value. With "3" and "x" in the number fields, for example, nothing is taken, not even the 3
    // or the boxes.
    const bool taken = runReporting([&] {
        settings_ =
            dialerSettingsFromDialog(maxRetries_->text().toStdString(), retryWait_->text().toStdString(), boxes);
    });
    if (taken)
        accept();
}

} // namespace kvt::ui
