/*
 * Keeps a row of checkable buttons in step with one choice: each click goes through sectionClicked
 * to setChoice, which sets all the buttons again.
 */
#include "monitor/ui/Selector.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kvt::ui {

Selector::Selector(const QStringList& captions, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int n = 0; n < captions.size(); ++n) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setText(captions[n]);
        button->setMinimumWidth(38);
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, [this, n] { sectionClicked(n); });
        layout->addWidget(button);
        sections_.push_back(button);
    }
}

void Selector::setChoice(int section)
{
    // An index out of range counts as kNone, so choice_ is either kNone or a valid section.
    choice_ = section >= 0 && section < sectionCount() ? section : kNone;
    for (int n = 0; n < sectionCount(); ++n)
        sections_[static_cast<size_t>(n)]->setChecked(n == choice_);
}

void Selector::setCaptions(const QStringList& captions)
{
    // Surplus captions are ignored, and sections without a new one keep their text.
    for (int n = 0; n < sectionCount() && n < captions.size(); ++n)
        sections_[static_cast<size_t>(n)]->setText(captions[n]);
}

// With section 1 chosen, pressing 2 moves the choice to 2; pressing 2 again clears it.
void Selector::sectionClicked(int n) { setChoice(n == choice_ ? kNone : n); }

} // namespace kvt::ui
