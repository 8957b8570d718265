/*
 * Each button's id in the QButtonGroup is its position in the item list, so index(), setIndex()
 * and the click handler share one numbering. The buttons are made once in the constructor;
 * setItems only changes their texts.
 */
#include "editors/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kvt::ui {

RadioGroup::RadioGroup(const std::vector<std::string>& items, int columns, QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QGridLayout(this);
    // Rounded up, and filled column by column: five items in two columns give (5 + 2 - 1) / 2 = 3
    // rows, and item 3 lands in row 0, column 1. `columns` must not be 0.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(items[i]), this);
        const int n = static_cast<int>(i);
        group_->addButton(button, n);
        layout->addWidget(button, n % rows, n / rows);
        buttons_.push_back(button);
    }
    // idClicked reports clicks only, so setIndex does not run the handler.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (clicked_)
            clicked_(id);
    });
}

int RadioGroup::index() const { return group_->checkedId(); }

void RadioGroup::setIndex(int index)
{
    if (QAbstractButton* button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An index outside the items: no item is chosen.
    group_->setExclusive(false);
    // An exclusive group will not let its checked button be cleared, hence the switch around this
    // loop.
    for (QRadioButton* b : buttons_)
        b->setChecked(false);
    group_->setExclusive(true);
}

std::vector<std::string> RadioGroup::items() const
{
    std::vector<std::string> texts;
    for (const QRadioButton* b : buttons_)
        texts.push_back(b->text().toStdString());
    return texts;
}

void RadioGroup::setItems(const std::vector<std::string>& items)
{
    for (size_t i = 0; i < items.size() && i < buttons_.size(); ++i)
        buttons_[i]->setText(QString::fromStdString(items[i]));
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

} // namespace kvt::ui
