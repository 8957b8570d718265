/*
 * Shows the check list and keeps it in step with the selection model, which decides what is
 * checked. A click reaches the model through itemChanged, and showChecks then writes the model's
 * state back to every row, so that rows the model changed by itself follow. The selection word is
 * copied from the model when Print is pressed.
 */
#include "report/ui/TPSel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {

TPSel::TPSel(TDMod& dataModule, QWidget* parent) : FormDialog(dataModule, kTextSection, kStateSection, parent)
{
    // Creates the widgets that textsRestored works on, so it has to run before the texts are
    // restored.
    build();
    finishBuild({{kItemsList, TPSelModel::defaultItems()}});
    restoreTexts();
}

void TPSel::build()
{
    // Stays hidden: the label only carries the window title as a text, which textsRestored copies
    // to the window.
    caption_ = new QLabel(QStringLiteral("Printout Selection"), this);
    caption_->setObjectName("PselCaption");
    caption_->hide();
    setWindowTitle(caption_->text());

    auto* heading = new QLabel(QStringLiteral("Print Selection"));
    heading->setObjectName("PselHeading");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    Psel = new QListWidget;
    Psel->setObjectName("Psel");
    for (const std::string& text : TPSelModel::defaultItems()) {
        auto* item = new QListWidgetItem(QString::fromStdString(text), Psel);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    // The height has room for all items: with a row hint of 17 pixels and 14 items it is 17 * 14 +
    // 8 = 246.
    Psel->setMinimumSize(220, Psel->sizeHintForRow(0) * static_cast<int>(TPSelModel::kItemCount) + 8);
    heading->setBuddy(Psel);
    // Connected after the rows are filled, because setFlags emits itemChanged too and showChecks
    // would then use PrintBtn while it is still null.
    connect(Psel, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { itemChanged(item); });

    auto* buttons = new QDialogButtonBox;
    PrintBtn = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::AcceptRole);
    PrintBtn->setObjectName("PrintBtn");
    PrintBtn->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(Psel);
    layout->addWidget(buttons);

    showChecks();
    Psel->setCurrentRow(static_cast<int>(TPSelModel::kAll));
    Psel->setFocus();
}

void TPSel::textsRestored()
{
    setWindowTitle(caption_->text());
    const std::vector<std::string> texts = items(kItemsList);
    // Stops at the shorter of the two, so rows without a restored text keep the one they have.
    for (int row = 0; row < Psel->count() && static_cast<size_t>(row) < texts.size(); ++row)
        Psel->item(row)->setText(QString::fromStdString(texts[static_cast<size_t>(row)]));
}

void TPSel::itemChanged(QListWidgetItem* item)
{
    if (showing_)
        return;
    model_.setChecked(static_cast<size_t>(Psel->row(item)), item->checkState() == Qt::Checked);
    showChecks();
}

void TPSel::showChecks()
{
    // Setting a different check state emits itemChanged at once; without this flag a half-updated
    // list would be fed back to the model.
    showing_ = true;
    bool any = false;
    for (int row = 0; row < Psel->count(); ++row) {
        const bool checked = model_.checked(static_cast<size_t>(row));
        Psel->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        any = any || checked;
    }
    PrintBtn->setEnabled(any);
    showing_ = false;
}

void TPSel::PrintBtnClick()
{
    selection_ = model_.selectionWord();
    accept();
}

} // namespace kvt::ui
