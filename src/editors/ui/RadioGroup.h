#pragma once
// A titled group of radio buttons whose value is the index of the chosen item.

#include <QGroupBox>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace kvt::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const std::vector<std::string>& items, int columns, QWidget* parent);

    // The chosen item; -1 when none is.
    int index() const;
    void setIndex(int index);
    std::vector<std::string> items() const;
    // Replaces the item texts (a translated list); extra texts are ignored.
    void setItems(const std::vector<std::string>& items);
    QRadioButton* button(int index) const;
    int count() const { return static_cast<int>(buttons_.size()); }

    // Runs when the operator chooses an item.
    void onClicked(std::function<void(int)> handler) { clicked_ = std::move(handler); }

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    std::function<void(int)> clicked_;
};

} // namespace kvt::ui
