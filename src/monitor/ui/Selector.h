#pragma once
// A row of two or three toggle sections ("Dis" / "Arm" / "Stay", "On" / "Off") of which at most
// one is chosen; nothing chosen means no action for the item.

#include <QStringList>
#include <QWidget>

#include <vector>

class QToolButton;

namespace kvt::ui {

class Selector : public QWidget {
public:
    static constexpr int kNone = -1;

    Selector(const QStringList& captions, QWidget* parent = nullptr);

    int choice() const { return choice_; }
    // kNone clears the choice; the operator clears it by pressing the chosen section again.
    void setChoice(int section);
    void setCaptions(const QStringList& captions);
    QToolButton* section(int n) const { return sections_.at(static_cast<size_t>(n)); }
    int sectionCount() const { return static_cast<int>(sections_.size()); }

private:
    void sectionClicked(int n);

    std::vector<QToolButton*> sections_;
    int choice_ = kNone;
};

} // namespace kvt::ui
