/*
 * Shows a message with chosen buttons and returns the one pressed, or answers without a box when a
 * test has prepared for it. The other entry points end in show, which consults the static seam
 * state first and builds a QMessageBox only if there is neither a queued answer nor test mode.
 * Button captions come from a copy of the message table held in that same state.
 */
#include "ui/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace kvt::ui {
namespace {

struct SeamState {
    std::deque<BoxButton> answers;
    bool testMode = false;
    std::vector<ShownMessage> shown;
    FormTexts table = messageTableTexts();
};

SeamState& seam()
{
    static SeamState state;
    return state;
}

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

QMessageBox::ButtonRole roleOf(BoxButton button)
{
    switch (button) {
    case BoxButton::Yes: return QMessageBox::YesRole;
    case BoxButton::No: return QMessageBox::NoRole;
    case BoxButton::Cancel: return QMessageBox::RejectRole;
    default: return QMessageBox::AcceptRole;
    }
}

// Stands in for a press when the box closes without one: Yes and No give No, and Yes, No and
// Cancel give Cancel. The last button serves when none of the three candidates is offered. The
// list must not be empty.
BoxButton escapeAnswer(const std::vector<BoxButton>& buttons)
{
    for (const BoxButton candidate : {BoxButton::Cancel, BoxButton::No, BoxButton::Ok})
        for (const BoxButton b : buttons)
            if (b == candidate)
                return b;
    return buttons.back();
}

// The lines below the text, open to read and scrolled when they are many, rather than behind a
// details button the reader may never press.
void addOpenDetails(QMessageBox& box, const QString& details)
{
    auto* lines = new QPlainTextEdit(details);
    lines->setObjectName(QStringLiteral("DetailsText"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(lines->font());
    // Two line breaks make three visible lines; from the thirteenth line on the text scrolls.
    const int shown = std::min<int>(static_cast<int>(details.count('\n')) + 1, 12);
    lines->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 60, metrics.lineSpacing() * shown + 12);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (grid == nullptr || buttons == nullptr)
        return;
    // Between the text and the buttons.
    grid->removeWidget(buttons);
    // A grid layout keeps its row count when a widget is removed, so this row lies below
    // everything present. With a count of 3, the details go into row 3 and the buttons into row 4.
    const int row = grid->rowCount();
    grid->addWidget(lines, row, 0, 1, grid->columnCount());
    grid->addWidget(buttons, row + 1, 0, 1, grid->columnCount());
}

} // namespace

QString MessageBoxes::buttonText(BoxButton button)
{
    // An empty caption in the current table falls back to the built-in one, so that no button
    // appears blank.
    const std::string text = seam().table.item(kMessageList, buttonCaptionIndex(button));
    return QString::fromStdString(text.empty() ? messageTableTexts().item(kMessageList, buttonCaptionIndex(button))
                                               : text);
}

BoxButton MessageBoxes::show(QWidget* parent, const UserMessage& message, const std::vector<BoxButton>& buttons,
                             const std::string& details, std::optional<BoxButton> defaultButton)
{
    // Reads the first button, so callers must pass at least one.
    const BoxButton byDefault = defaultButton.value_or(buttons.front());
    SeamState& state = seam();
    // A queued answer counts even with test mode off. Only boxes handled in this branch are
    // recorded, not those really shown.
    if (!state.answers.empty() || state.testMode) {
        state.shown.push_back({message, buttons, details, byDefault});
        if (state.answers.empty())
            return buttons.front();
        const BoxButton answer = state.answers.front();
        state.answers.pop_front();
        return answer;
    }
    QMessageBox box(iconOf(message.icon), QString::fromStdString(message.caption), QString::fromStdString(message.text),
                    QMessageBox::NoButton, parent);
    if (!details.empty())
        addOpenDetails(box, QString::fromStdString(details));
    // Answers are kept by button pointer because roles cannot tell them apart: every button other
    // than Yes, No and Cancel shares the accept role.
    std::map<QAbstractButton*, BoxButton> answers;
    for (const BoxButton b : buttons) {
        QPushButton* button = box.addButton(buttonText(b), roleOf(b));
        answers[button] = b;
        if (b == byDefault)
            box.setDefaultButton(button);
    }
    box.exec();
    const auto it = answers.find(box.clickedButton());
    return it == answers.end() ? escapeAnswer(buttons) : it->second;
}

std::optional<BoxButton> MessageBoxes::systemBox(QWidget* parent, const UserMessage& message, unsigned type)
{
    const auto buttons = boxButtons(type);
    if (!buttons) {
        // This goes through show as well, so a queued answer is used up by the error box.
        inform(parent, {"OOPS!!", "Response Type", MessageIcon::Stop});
        return std::nullopt;
    }
    return show(parent, message, *buttons);
}

void MessageBoxes::setMessageTable(const FormTexts& table) { seam().table = table; }

void MessageBoxes::setNextAnswer(BoxButton answer) { seam().answers.push_back(answer); }

void MessageBoxes::setTestMode(bool on)
{
    seam().testMode = on;
    // Leftover answers are dropped on switching either way, so they cannot answer a later box. The
    // record of shown boxes stays until clearShown.
    seam().answers.clear();
}

const std::vector<ShownMessage>& MessageBoxes::shown() { return seam().shown; }

void MessageBoxes::clearShown() { seam().shown.clear(); }

} // namespace kvt::ui
