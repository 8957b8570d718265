// Building the history window's widgets; their built-in texts are the window's English ones.
#include "history/ui/THistoryForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// Returns the widget with its own type, so a control can be created, named and stored in its
// member in one expression. The name is read as Latin-1.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Both grids share this read-only, whole-row set-up; the caller adds what differs, such as the
// selection mode. The table starts with no rows and has no parent until a layout takes it.
QTableWidget* grid(const char* name, int columns)
{
    auto* table = named(new QTableWidget(0, columns), name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

} // namespace

// Creates the controls first, then lays them out, then sets the tab order and the signals.
// buildSiteRow() and buildButtons() fill AllSitesBox, LoadVersionBtn and CloseBtn, so they must
// have run before those pointers are used below.
void THistoryForm::build()
{
    setObjectName(QStringLiteral("THistoryForm"));
    setWindowTitle(QStringLiteral("Site History"));
    setMinimumSize(720, 520);
    resize(900, 640);

    ReasonText = named(new QLabel, "ReasonText");
    ReasonText->setWordWrap(true);
    ReasonText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A hidden label takes no room in the layout, so the window shows no gap while there is no
    // reason to give.
    ReasonText->hide();
    RecordsLab = named(new QLabel(QStringLiteral("&Records")), "RecordsLab");
    RecordGrid = grid("RecordGrid", ColumnCount);
    // Extended selection lets Ctrl+click add the second record for a comparison.
    RecordGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The site's name takes what room there is; the count stays beside it.
    RecordGrid->horizontalHeader()->setStretchLastSection(false);
    // Overrides, for this one column, the ResizeToContents that grid() set for the whole header,
    // so it has to come after grid().
    RecordGrid->horizontalHeader()->setSectionResizeMode(SiteColumn, QHeaderView::Stretch);
    RecordGrid->setToolTip(QStringLiteral("Select one record to see its changes, or two to compare them"));
    RecordsLab->setBuddy(RecordGrid);
    ChangesLab = named(new QLabel(QStringLiteral("C&hanges")), "ChangesLab");
    ChangeGrid = grid("ChangeGrid", 2);
    ChangeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ChangesLab->setBuddy(ChangeGrid);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSiteRow());
    layout->addWidget(ReasonText);
    layout->addWidget(RecordsLab);
    // Spare height is shared 3 to 2 between the two grids; the other rows have no stretch.
    layout->addWidget(RecordGrid, 3);
    layout->addWidget(ChangesLab);
    layout->addWidget(ChangeGrid, 2);
    layout->addWidget(buildButtons());
    // Each call puts its second widget after its first, so the pairs must be chained in this
    // order.
    setTabOrder(AllSitesBox, RecordGrid);
    setTabOrder(RecordGrid, ChangeGrid);
    setTabOrder(ChangeGrid, LoadVersionBtn);
    setTabOrder(LoadVersionBtn, CloseBtn);

    // clicked comes from the operator's click, not from setChecked() in code.
    connect(AllSitesBox, &QCheckBox::clicked, this, [this] { AllSitesBoxClick(); });
    connect(RecordGrid, &QTableWidget::itemSelectionChanged, this, [this] { RecordGridSelect(); });
    connect(LoadVersionBtn, &QPushButton::clicked, this, [this] { LoadVersionBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* THistoryForm::buildSiteRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    SiteLab = named(new QLabel(QStringLiteral("Site:")), "SiteLab");
    SiteName = named(new QLabel, "SiteName");
    SiteName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AllSitesBox = named(new QCheckBox(QStringLiteral("Show &every site")), "AllSitesBox");
    layout->addWidget(SiteLab);
    layout->addWidget(SiteName, 1);
    layout->addWidget(AllSitesBox);
    return row;
}

QWidget* THistoryForm::buildButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    LoadVersionBtn = named(new QPushButton(QStringLiteral("Load this version")), "LoadVersionBtn");
    LoadVersionBtn->setToolTip(
        QStringLiteral("Makes the selected record's configuration the open one, as a Load does"));
    // Push buttons in a dialog are auto-default, so Enter would press this one when it has the
    // focus. Turned off, Enter goes to Close, the default.
    LoadVersionBtn->setAutoDefault(false);
    CloseBtn = named(new QPushButton(QStringLiteral("Close")), "CloseBtn");
    CloseBtn->setDefault(true);
    layout->addStretch(1);
    layout->addWidget(LoadVersionBtn);
    layout->addWidget(CloseBtn);
    return row;
}

} // namespace kvt::ui
