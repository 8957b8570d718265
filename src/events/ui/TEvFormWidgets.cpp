// The event viewer's widgets: the filter row, the table and the buttons.
#include "events/ui/TEvForm.h"

#include "events/EventTable.h"

#include "ui/NamedWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The button has no parent until the row's layout adopts it. Push buttons in a dialog are
// auto-default unless told otherwise; with that off, Enter goes to Done, the default button, and
// not to the one that has the focus.
QPushButton* button(const char* name, const char* text)
{
    auto* made = new QPushButton(QString::fromLatin1(text));
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

} // namespace

void TEvForm::build()
{
    // Both labels stay hidden and only carry text: EvCaption supplies the window title, and
    // showLocation copies EvLocn to the visible locationShown_.
    EvCaption = new QLabel(QStringLiteral("Event Buffer"), this);
    EvCaption->setObjectName("EvCaption");
    EvCaption->hide();
    EvLocn = new QLabel(this);
    EvLocn->setObjectName("EvLocn");
    EvLocn->hide();
    setWindowTitle(EvCaption->text());

    locationShown_ = new QLabel;
    QFont bold = locationShown_->font();
    bold.setBold(true);
    locationShown_->setFont(bold);

    // The table is made before the filter row, whose signals call fillTable and so need EvGrid. It
    // gets its place between filter and buttons only through the layout.
    buildTable();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locationShown_);
    layout->addWidget(buildFilter());
    // The stretch of 1 gives the table all the extra height when the window grows.
    layout->addWidget(EvGrid, 1);
    layout->addWidget(buildButtons());
    // setTabOrder needs both widgets in the same window, so it follows the layout calls that adopt
    // them. Each call puts its second widget after its first, hence the chain from front to back.
    QWidget::setTabOrder(FilterText, FilterItem);
    QWidget::setTabOrder(FilterItem, FilterKind);
    QWidget::setTabOrder(FilterKind, EvGrid);
    QWidget::setTabOrder(EvGrid, RefreshBtn);
    setMinimumSize(740, 480);
    resize(760, 600);
}

QWidget* TEvForm::buildFilter()
{
    FilterText = new QLineEdit;
    FilterText->setObjectName("FilterText");
    FilterText->setClearButtonEnabled(true);
    FilterItem = new QLineEdit;
    FilterItem->setObjectName("FilterItem");
    // The validator refuses a keystroke that would pass 255: after "25" a further 6 is not
    // accepted. An empty field is still possible, and filter handles it. The line edit is the
    // validator's parent and deletes it.
    FilterItem->setValidator(new QIntValidator(0, 255, FilterItem));
    FilterItem->setMaximumWidth(60);
    FilterKind = new QComboBox;
    FilterKind->setObjectName("FilterKind");
    // The entries go in before the signal is connected: the first one moves the current index from
    // -1 to 0, which would otherwise call fillTable in the middle of building. Their order gives
    // the index that filter casts to EventKind.
    for (const std::string& kind : eventKindNames())
        FilterKind->addItem(QString::fromStdString(kind));

    // Each edit refilters the list already decoded; the buffer is not read again.
    connect(FilterText, &QLineEdit::textChanged, this, [this] { fillTable(); });
    connect(FilterItem, &QLineEdit::textChanged, this, [this] { fillTable(); });
    connect(FilterKind, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buddyLabel("FilterLab", "&Find", FilterText));
    layout->addWidget(FilterText, 1);
    layout->addWidget(buddyLabel("ItemLab", "&Zone / User", FilterItem));
    layout->addWidget(FilterItem);
    layout->addWidget(buddyLabel("KindLab", "&Kind", FilterKind));
    layout->addWidget(FilterKind);
    return row;
}

void TEvForm::buildTable()
{
    EvGrid = new QTableWidget(0, static_cast<int>(kEventTableColumns.size()));
    EvGrid->setObjectName("EvGrid");
    EvGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EvGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    EvGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    EvGrid->verticalHeader()->hide();
    EvGrid->setAlternatingRowColors(true);
    EvGrid->setWordWrap(false);
    QStringList headings;
    for (size_t n = 0; n < kEventTableColumns.size(); ++n) {
        const std::string_view heading = kEventTableColumns[n].heading;
        // A string_view need not end in a null character, so its length is passed along.
        headings << QString::fromLatin1(heading.data(), static_cast<qsizetype>(heading.size()));
        EvGrid->setColumnWidth(static_cast<int>(n), kEventTableColumns[n].widthPixels);
    }
    // This also creates the header items; without them horizontalHeaderItem would return null in
    // textsRestored.
    EvGrid->setHorizontalHeaderLabels(headings);
    // The last column fills the remaining width, so its widthPixels does not fix its final size.
    EvGrid->horizontalHeader()->setStretchLastSection(true);
    // The row height follows the font: a height of 15 pixels gives rows of 21.
    EvGrid->verticalHeader()->setDefaultSectionSize(EvGrid->fontMetrics().height() + 6);
}

QWidget* TEvForm::buildButtons()
{
    RefreshBtn = button("RefreshBtn", "&Refresh");
    ClearBtn = button("ClearBtn", "&Clear");
    PrintBtn = button("PrintBtn", "&Print");
    SaveBtn = button("SaveBtn", "&Save");
    ExportBtn = button("ExportBtn", "&Export CSV");
    QPushButton* done = button("DoneBtn", "&Done");
    done->setDefault(true);

    connect(RefreshBtn, &QPushButton::clicked, this, [this] { RefreshBtnClick(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExportBtn, &QPushButton::clicked, this, [this] { ExportBtnClick(); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {RefreshBtn, ClearBtn, PrintBtn, SaveBtn, ExportBtn})
        layout->addWidget(b);
    // The stretch separates the commands from Done, which ends up at the right edge.
    layout->addStretch(1);
    layout->addWidget(done);
    return row;
}

} // namespace kvt::ui
