/*
 * Runs a link doctor session and lists its steps as they are reported. The first show queues a run
 * through the event loop, and the Test Again button starts later ones. Each run replaces session_,
 * whose step handler appends to the list and whose end handler writes the summary. running_ keeps
 * runs from overlapping, and the steps stay in the session, where the Copy button reads them.
 */
#include "link/ui/TTestLinkForm.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kvt::ui {

// options, panel and details are moved into members, so the body must use the members. store_ and
// clock_ are references and are not owned.
TTestLinkForm::TTestLinkForm(TDMod& dataModule, LinkDoctorOptions options, SettingsStore& store,
                             const LocalClock& clock, PanelDefinition panel, SiteDetails details, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), options_(std::move(options)), store_(store),
      clock_(clock), panel_(std::move(panel)), details_(std::move(details))
{
    build();
    finishBuild();
    restoreTexts();
}

// session_ is a member, so it is destroyed before the base class deletes the child widgets that
// its handlers write to.
TTestLinkForm::~TTestLinkForm() = default;

void TTestLinkForm::build()
{
    setObjectName("TestLink");
    setWindowTitle(QStringLiteral("Test Link"));
    auto* port = new QLabel(QString::fromStdString(options_.port));
    port->setObjectName("PortName");
    list_ = new QListWidget;
    list_->setObjectName("StepList");
    list_->setMinimumSize(480, 200);
    // A failed step's advice is a sentence: it wraps, so that it is read without scrolling.
    list_->setWordWrap(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_ = new QLabel;
    summary_->setObjectName("Summary");
    summary_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    run_ = buttons->addButton(QStringLiteral("Test Again"), QDialogButtonBox::ActionRole);
    run_->setObjectName("RunBtn");
    copy_ = buttons->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
    copy_->setObjectName("CopyBtn");
    auto* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("CloseBtn");
    connect(run_, &QPushButton::clicked, this, [this] { RunBtnClick(); });
    connect(copy_, &QPushButton::clicked, this, [this] { CopyBtnClick(); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(port);
    layout->addWidget(list_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);
}

void TTestLinkForm::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // From the event loop, once the window is on screen.
    if (!started_) {
        started_ = true;
        // With `this` as context, the queued call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { RunBtnClick(); });
    }
}

void TTestLinkForm::RunBtnClick()
{
    if (running_)
        return;
    started_ = true;
    running_ = true;
    run_->setEnabled(false);
    list_->clear();
    summary_->clear();
    // The old session is destroyed before the new one is made. Assigning the new one directly
    // would have both alive for a moment, on the same port options.
    session_.reset();
    // The members are passed without being moved from, because the next run needs them again.
    session_ = std::make_unique<LinkDoctorSession>(options_, store_, clock_, panel_, details_);
    // The handler is set before start(), so that a step reported early is not missed. Likewise
    // running_ is set above, so that finished() has the last word even if it is called from within
    // start().
    session_->run().setStepHandler([this](const DoctorStep& step) { addStep(step); });
    session_->start([this] { finished(); });
}

void TTestLinkForm::CopyBtnClick()
{
    // Works during a run too and then copies the steps so far.
    QGuiApplication::clipboard()->setText(QString::fromStdString(formatDoctorReport(steps())));
}

const std::vector<DoctorStep>& TTestLinkForm::steps() const
{
    // Stands in until the first run, so that a reference can be returned. Otherwise the reference
    // leads into session_ and ends with the next RunBtnClick.
    static const std::vector<DoctorStep> none;
    return session_ ? session_->run().steps() : none;
}

void TTestLinkForm::addStep(const DoctorStep& step)
{
    auto* item = new QListWidgetItem(QString::fromStdString(formatDoctorLine(step)), list_);
    item->setData(Qt::UserRole, step.ok);
    list_->scrollToItem(item);
}

// Called by the session itself, so session_ is not null here and must not be reset here. It is
// kept for Copy and steps().
void TTestLinkForm::finished()
{
    running_ = false;
    run_->setEnabled(true);
    summary_->setText(QString::fromStdString(doctorSummary(steps(), session_->run().passed())));
}

} // namespace kvt::ui
