#include "link/ui/TDialProgress.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

QLabel* captionLabel(const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setObjectName(name);
    return label;
}

} // namespace

TDialProgress::TDialProgress(TDMod& dataModule, const std::string& caption, std::function<void()> cancelDial,
                             QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), cancelDial_(std::move(cancelDial))
{
    build();
    finishBuild();
    restoreTexts();
    setWindowTitle(QString::fromStdString(caption));
}

void TDialProgress::build()
{
    setObjectName("DialProgress");
    // No caption of its own in its section: the main window gives it (see the constructor).
    // The value labels are empty when the form's texts are collected: their texts are the dialler's.
    number_ = new QLabel;
    number_->setObjectName("Number");
    status_ = new QLabel;
    status_->setObjectName("Status");
    status_->setWordWrap(true);
    status_->setMinimumWidth(320);
    auto* form = new QFormLayout;
    form->addRow(captionLabel("NumberLab", "Number"), number_);
    form->addRow(captionLabel("StatusLab", "Status"), status_);

    log_ = new QListWidget;
    log_->setObjectName("ProgressLog");
    log_->setMinimumHeight(120);

    auto* buttons = new QDialogButtonBox;
    cancel_ = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel_->setObjectName("CancelBtn");
    close_ = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    close_->setObjectName("CloseBtn");
    close_->hide();
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(log_, 1);
    layout->addWidget(buttons);
}

void TDialProgress::showProgress(const DialProgress& progress)
{
    if (finished_)
        return;
    const QString text = QString::fromStdString(describeDialProgress(progress));
    if (!progress.number.empty())
        number_->setText(QString::fromStdString(progress.number));
    status_->setText(text);
    // The countdown before a redial changes every second: one line for it, not one per second.
    const bool countdown = progress.stage == DialStage::WaitingToRedial;
    QListWidgetItem* last = log_->count() > 0 ? log_->item(log_->count() - 1) : nullptr;
    if (countdown && last && last->data(Qt::UserRole).toBool())
        last->setText(text);
    else {
        auto* line = new QListWidgetItem(text, log_);
        line->setData(Qt::UserRole, countdown);
    }
    log_->scrollToBottom();

    if (progress.stage == DialStage::Connected) {
        finish(true);
        accept();
    } else if (progress.stage == DialStage::Failed) {
        finish(false);
        if (progress.outcome == DialOutcome::Cancelled)
            QDialog::reject();
    }
}

void TDialProgress::finish(bool connected)
{
    finished_ = true;
    connected_ = connected;
    cancel_->hide();
    close_->show();
    close_->setDefault(true);
    close_->setFocus();
}

void TDialProgress::done(int result)
{
    // The dialler's report and the operator's click may both close it: once is enough.
    if (closed_)
        return;
    closed_ = true;
    FormDialog::done(result);
}

void TDialProgress::reject()
{
    if (!finished_) {
        // Acts as Hangup: the dialler reports the cancelled dial, which closes the dialog.
        if (cancelDial_)
            cancelDial_();
        if (!finished_)
            finish(false);
    }
    QDialog::reject();
}

} // namespace kvt::ui
