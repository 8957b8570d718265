/*
 * Shows the panel's recent key presses and one chosen keypad's input state, and keeps the polling
 * for both going. The constructor builds the widgets, takes in the texts and only then registers
 * with the protocol, which hands its replies to RefreshHistory and RefreshStatus. Each of these
 * asks monitor_ which request comes next and passes it to the protocol before it updates the
 * labels. protocol_ is null when there is no link, when the link refused the monitor and after
 * closing, so each use checks it first.
 */
#include "monitor/ui/TKeyMonForm.h"

#include "protocol/PanelProtocol.h"

#include "ui/QtText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The index here is also the button's id and the position given to chooseKeypad: 0 for no monitor,
// 1 to 8 for a keypad. Names and texts must keep the same order.
constexpr std::array<const char*, 9> kChoiceNames = {"NoMon", "Kpd1", "Kpd2", "Kpd3", "Kpd4",
                                                     "Kpd5",  "Kpd6", "Kpd7", "Kpd8"};
constexpr std::array<const char*, 9> kChoiceTexts = {"No Monitor", "Keypad 1", "Keypad 2", "Keypad 3", "keypad 4",
                                                     "Keypad 5",   "Keypad 6", "Keypad 7", "Keypad 8"};
// Room for the longest key name ("Monitor/Stay") and a little more for a translation.
constexpr qsizetype kKeyNameRoom = 16;
// RefreshStatus fills the labels by index, so this order must match its list of texts: keypad,
// flags, buffer, pointer, value, bits.
constexpr std::array<const char*, 6> kStatusNames = {"KpdLab", "FlagsLab", "BufLab", "PtrLab", "ValLab", "BitsLab"};

std::vector<std::string> defaultTexts()
{
    std::vector<std::string> texts;
    for (size_t n = 0; n < KeypadTexts::kCount; ++n)
        texts.emplace_back(KeypadTexts::defaultText(n));
    return texts;
}

QLabel* fixedLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TKeyMonForm::TKeyMonForm(TDMod& dataModule, PanelProtocol* protocol, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), protocol_(protocol)
{
    // textsRestored uses KMCaption and the heading, so the widgets must exist before the texts are
    // restored.
    build();
    finishBuild({{kTextsList, defaultTexts()}});
    restoreTexts();
    // Registration comes last, so that a refresh finds its labels built. After a refusal the
    // pointer is dropped, and closing the window then leaves a monitor it never opened alone.
    if (protocol_ != nullptr && !protocol_->openKeypadMonitor(*this))
        protocol_ = nullptr;
}

TKeyMonForm::~TKeyMonForm() { leaveProtocol(); }

// Both done and the destructor come here; clearing the pointer makes the second call do nothing,
// so closeMonitor is called once.
void TKeyMonForm::leaveProtocol()
{
    if (protocol_ != nullptr)
        protocol_->closeMonitor();
    protocol_ = nullptr;
}

// QDialog's accept and reject both end in done, so the monitor is left however the dialog is
// dismissed, even if the object lives on.
void TKeyMonForm::done(int result)
{
    leaveProtocol();
    FormDialog::done(result);
}

void TKeyMonForm::build()
{
    KMCaption = new QLabel(QStringLiteral("Monitor Keypad Activity"), this);
    KMCaption->setObjectName("KMCaption");
    KMCaption->hide();
    setWindowTitle(KMCaption->text());

    auto* right = new QVBoxLayout;
    right->addWidget(buildChoice());
    right->addWidget(buildStatus());
    auto* body = new QHBoxLayout;
    body->addWidget(buildHistory());
    body->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName("DoneBtn");
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
}

QGroupBox* TKeyMonForm::buildHistory()
{
    auto* column = new QVBoxLayout;
    QLabel* heading = fixedLabel(QStringLiteral("KeyHead"));
    heading->setText(QStringLiteral("Keypad                    Key"));
    column->addWidget(heading);
    // Each line keeps the room of a full one, so that the window keeps its size as lines come.
    const QFontMetrics metrics(heading->font());
    // The blanks stand for what precedes the key name and the Ms for the name itself. In a
    // fixed-width font the string's advance is that of any line of the same length.
    const QString widest =
        QString(static_cast<qsizetype>(kKeyNameColumn + 1), QLatin1Char(' ')) + QString(kKeyNameRoom, QLatin1Char('M'));
    for (size_t n = 0; n < lines_.size(); ++n) {
        lines_[n] = fixedLabel(QStringLiteral("KLine") + QString::number(n + 1));
        lines_[n]->setMinimumSize(metrics.horizontalAdvance(widest), metrics.height());
        column->addWidget(lines_[n]);
    }
    column->addStretch(1);
    auto* box = new QGroupBox(QStringLiteral("Keypad Input Buffer"));
    box->setObjectName("KbdGrp");
    box->setLayout(column);
    return box;
}

QGroupBox* TKeyMonForm::buildChoice()
{
    auto* grid = new QGridLayout;
    choice_ = new QButtonGroup(this);
    for (size_t n = 0; n < kChoiceNames.size(); ++n) {
        auto* button = new QRadioButton(QString::fromLatin1(kChoiceTexts[n]));
        button->setObjectName(kChoiceNames[n]);
        choice_->addButton(button, static_cast<int>(n));
        // The grid fills column by column: position 4 lands in row 1, column 1.
        grid->addWidget(button, static_cast<int>(n % 3), static_cast<int>(n / 3));
    }
    choice_->button(0)->setChecked(true);
    // idClicked comes from the operator's clicks only, so the setChecked in chooseKeypad does not
    // call it again.
    connect(choice_, &QButtonGroup::idClicked, this, [this](int id) { chooseKeypad(static_cast<unsigned>(id)); });
    auto* box = new QGroupBox(QStringLiteral("Keypad Status"));
    box->setObjectName("StatGrp");
    box->setLayout(grid);
    return box;
}

QGroupBox* TKeyMonForm::buildStatus()
{
    auto* column = new QVBoxLayout;
    for (size_t n = 0; n < status_.size(); ++n) {
        status_[n] = fixedLabel(QString::fromLatin1(kStatusNames[n]));
        column->addWidget(status_[n]);
    }
    column->addStretch(1);
    auto* box = new QGroupBox(QStringLiteral("Status Information"));
    box->setObjectName("InfoGrp");
    box->setLayout(column);
    return box;
}

void TKeyMonForm::textsRestored()
{
    setWindowTitle(KMCaption->text());
    // The label's present text is the fallback when the texts hold no caption for the heading.
    if (auto* heading = findChild<QLabel*>(QStringLiteral("KeyHead")))
        heading->setText(qs(keyHistoryHeading(texts().textOr("KeyHead.Caption", heading->text().toStdString()))));
    const std::vector<std::string> restored = items(kTextsList);
    // A shorter list leaves the remaining key texts as they were, and surplus entries are ignored.
    // Lines already shown change with the next history reply.
    for (size_t n = 0; n < restored.size() && n < KeypadTexts::kCount; ++n)
        texts_.setText(n, restored[n]);
}

void TKeyMonForm::chooseKeypad(unsigned position)
{
    // A position without a button checks nothing, but still goes to monitor_.select, whose answer
    // decides what follows.
    if (QAbstractButton* button = choice_->button(static_cast<int>(position)))
        button->setChecked(true);
    // A chosen keypad is asked for its status at once rather than after the next history reply.
    // Otherwise the labels are emptied, so that the former keypad's state does not stay on view.
    if (monitor_.select(position)) {
        if (protocol_ != nullptr)
            protocol_->requestKeypadStatus(monitor_.statusRequestByte());
    } else {
        clearStatus();
    }
}

void TKeyMonForm::clearStatus()
{
    for (QLabel* label : status_)
        label->clear();
}

void TKeyMonForm::RefreshHistory(const KeyHistory& history)
{
    if (monitor_.commandAfterHistory() && protocol_ != nullptr)
        protocol_->requestKeypadStatus(monitor_.statusRequestByte());
    const std::array<std::string, 16> shown = keyHistoryLines(history, texts_);
    for (size_t n = 0; n < lines_.size(); ++n)
        lines_[n]->setText(qs(shown[n]));
}

void TKeyMonForm::RefreshStatus(const KeypadStatus& status)
{
    // The next command is requested even when this status is not shown; returning first would
    // break the chain of polls.
    if (protocol_ != nullptr)
        protocol_->requestCommand(monitor_.commandAfterStatus());
    // Dropping the reply here keeps the labels that clearStatus emptied from being filled again.
    if (!monitor_.showsStatus())
        return;
    const KeypadStatusLabels labels = keypadStatusLabels(status, texts_);
    // The pointers refer into labels, which must outlive the loop below.
    const std::array<const std::string*, 6> texts = {&labels.keypad,  &labels.flags, &labels.buffer,
                                                     &labels.pointer, &labels.value, &labels.bits};
    for (size_t n = 0; n < status_.size(); ++n)
        status_[n]->setText(qs(*texts[n]));
}

} // namespace kvt::ui
