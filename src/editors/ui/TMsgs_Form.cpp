/*
 * Shows one PA message at a time in a table whose contents come from window_. Activation sets the
 * headings, lets window_ load its state and fills the table; Previous and Next move window_ and
 * fill it again. The table holds copies of the cells, so a change in window_ shows only after
 * fillTable has run.
 */
#include "editors/ui/TMsgs_Form.h"

#include "editors/ui/ControlFactory.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

constexpr int kColumns = 5;
// Columns 0 and 1 hold text; columns 2 to 4 hold check marks.
constexpr int kFirstMarkColumn = 2;

// With only the enabled flag set, a cell can't be selected, edited or ticked by the user, yet it
// isn't drawn greyed out. The caller has to hand the item to a table, which then owns it.
QTableWidgetItem* readOnlyItem()
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TMsgs_Form::TMsgs_Form(const EditorContext& context, QWidget* parent)
    : EditorWindow(context.dataModule, message_window::texts(), parent), window_(context.panel, view())
{
    auto* layout = new QVBoxLayout(this);
    QLabel* name = namedLabel("MsgName", this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);

    table_ = new QTableWidget(static_cast<int>(message_window::kRows), kColumns, this);
    table_->setObjectName("MTbl");
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the read-only table for the buttons instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->setMinimumSize(560, 420);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const char* name : {"PrevBtn", "NextBtn", "DoneBtn", "CancelBtn"})
        buttons->addWidget(button(name, this));
    layout->addLayout(buttons);
    connect(findChild<QPushButton*>("PrevBtn"), &QPushButton::clicked, this, [this] {
        window_.PrevBtnClick();
        fillTable();
    });
    connect(findChild<QPushButton*>("NextBtn"), &QPushButton::clicked, this, [this] {
        window_.NextBtnClick();
        fillTable();
    });
    connect(findChild<QPushButton*>("DoneBtn"), &QPushButton::clicked, this, [this] { accept(); });
    connect(findChild<QPushButton*>("CancelBtn"), &QPushButton::clicked, this, [this] { reject(); });
    finishTexts();
}

void TMsgs_Form::activate()
{
    QStringList headings;
    for (int c = 0; c < kColumns; ++c)
        headings << QString::fromStdString(formTexts().item("MTbl.Headings", static_cast<size_t>(c)));
    table_->setHorizontalHeaderLabels(headings);
    // FormActivate has to come before fillTable, which reads the cells and the row count from
    // window_.
    window_.FormActivate();
    fillTable();
}

// Rows are counted from 1 in window_ and from 0 in the table, so table row 0 reads row 1. Check
// boxes appear only on rows in use: with three rows in window_, table rows 0 to 2 get them, while
// row 3 gets blank items in its mark columns. A non-empty mark cell means ticked.
void TMsgs_Form::fillTable()
{
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto row = static_cast<size_t>(r + 1);
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem* item = readOnlyItem();
            const std::string cell = window_.cell(static_cast<size_t>(c), row);
            if (c >= kFirstMarkColumn && row <= window_.rows().size())
                item->setCheckState(cell.empty() ? Qt::Unchecked : Qt::Checked);
            else if (c < kFirstMarkColumn)
                item->setText(QString::fromStdString(cell));
            // setItem takes ownership and deletes the item that was there, so refilling doesn't
            // pile up old items.
            table_->setItem(r, c, item);
        }
    }
}

} // namespace kvt::ui
