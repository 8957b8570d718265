// The main window's components and menus, each under the name the language files address.
#include "app/TMainForm.h"

#include "ui/NamedWidgets.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvt::app {
namespace {

using ui::named;

// Creates the main window's widgets and menus, names them and lays them out; it connects no
// signals. Small helpers make one named item each, the box builders group them, and buildWidgets
// assembles the boxes and the status bar around one central widget. Widgets start without a parent
// and get one when their layout is installed, so one left out of the layouts has to be given a
// parent by hand. The members set here are used by the link and the rights code, so building comes
// first.
QPushButton* button(const char* name, const char* caption)
{
    return named(new QPushButton(QString::fromLatin1(caption)), name);
}

// Makes the buttons for link operations. They stretch across their box but keep a fixed height.
QToolButton* speedButton(const char* name, const char* caption)
{
    auto* b = named(new QToolButton, name);
    b->setText(QString::fromLatin1(caption));
    // Checkable so that the button can stay down while its operation runs.
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(30);
    return b;
}

// A label in a sunken frame that serves as an indicator lamp; the minimum width keeps it from
// shrinking to its short caption.
QLabel* light(const char* name, const char* caption)
{
    auto* l = named(new QLabel(QString::fromLatin1(caption)), name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(48);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QGroupBox* box(const char* name, const char* title, QLayout* layout)
{
    auto* group = named(new QGroupBox(QString::fromLatin1(title)), name);
    // Installing the layout makes the group the parent of the widgets already added to it, so they
    // are destroyed together with the box.
    group->setLayout(layout);
    return group;
}

QAction* item(QMenu* menu, const char* name, const char* caption)
{
    // The menu owns the action it creates; the pointer returned is for later use and must not be
    // deleted by the holder.
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* submenu(QMenu* parent, const char* name, const char* title)
{
    QMenu* menu = parent->addMenu(QString::fromLatin1(title));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// The labels and fields sit in a widget of their own so that the login can be hidden and shown
// again with one call.
QWidget* TMainForm::buildLoginPanel()
{
    auto* layout = new QFormLayout;
    LoginLab = named(new QLabel(QStringLiteral("Login Name")), "LoginLab");
    LoginEntry = named(new QLineEdit, "LoginEntry");
    PwordLab = named(new QLabel(QStringLiteral("Password")), "PwordLab");
    PwordEntry = named(new QLineEdit, "PwordEntry");
    PwordEntry->setEchoMode(QLineEdit::Password);
    // The length comes from LoginPrompt, so the field cannot accept more than the prompt works
    // with.
    PwordEntry->setMaxLength(static_cast<int>(LoginPrompt::kPasswordFieldLength));
    LoginLab->setBuddy(LoginEntry);
    PwordLab->setBuddy(PwordEntry);
    layout->addRow(LoginLab, LoginEntry);
    layout->addRow(PwordLab, PwordEntry);
    loginPanel_ = new QWidget;
    loginPanel_->setLayout(layout);
    return loginPanel_;
}

QGroupBox* TMainForm::buildSiteBox()
{
    auto* layout = new QFormLayout;
    Location = named(new QLineEdit, "Location");
    Location->setMaxLength(255);
    PhNumb = named(new QLineEdit, "PhNumb");
    PhNumb->setMaxLength(255);
    SecCode = named(new QLineEdit, "SecCode");
    SecCode->setEchoMode(QLineEdit::Password);
    // Eight digits at most, so the largest entry, 99999999, stays within the 32-bit number that
    // siteDetailsEdited makes of it.
    SecCode->setMaxLength(8);
    // Digits only, and the empty text is accepted too. The field is the validator's parent and so
    // destroys it.
    SecCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), SecCode));
    UpdateBtn = button("UpdateBtn", "Update");
    layout->addRow(named(new QLabel(QStringLiteral("Location")), "LocLab"), Location);
    layout->addRow(named(new QLabel(QStringLiteral("Phone Number")), "PhLab"), PhNumb);
    auto* codeRow = new QHBoxLayout;
    // The stretch of 1 gives the field the spare width and leaves the button at its natural size.
    codeRow->addWidget(SecCode, 1);
    codeRow->addWidget(UpdateBtn);
    layout->addRow(named(new QLabel(QStringLiteral("Security Code")), "CodeLab"), codeRow);
    return box("SiteBox", "Site Details", layout);
}

QGroupBox* TMainForm::buildConfigurationBox()
{
    auto* layout = new QVBoxLayout;
    NewBtn = button("NewBtn", "Defaults");
    LoadBtn = button("LoadBtn", "Load");
    ConfigBtn = button("ConfigBtn", "Edit");
    SaveBtn = button("SaveBtn", "Save");
    PrinBtn = button("PrinBtn", "&Print");
    for (QPushButton* b : {NewBtn, LoadBtn, ConfigBtn, SaveBtn, PrinBtn})
        layout->addWidget(b);
    // Takes up the spare height, so the buttons stay together at the top when a neighbouring box
    // is taller.
    layout->addStretch();
    return box("ConfigBox", "Configuration", layout);
}

QGroupBox* TMainForm::buildCommsBox()
{
    auto* layout = new QGridLayout;
    DialBtn = button("DialBtn", "Dial");
    HangBtn = button("HangBtn", "Hangup");
    RXDLight = light("RXDLight", "RXD");
    TXDLight = light("TXDLight", "TXD");
    // The last two numbers are spans: each button covers one row and both columns, while the two
    // lights below share a row.
    layout->addWidget(DialBtn, 0, 0, 1, 2);
    layout->addWidget(HangBtn, 1, 0, 1, 2);
    layout->addWidget(RXDLight, 2, 0);
    layout->addWidget(TXDLight, 2, 1);
    // Row 3 holds nothing; its stretch takes the spare height and keeps the four widgets at the
    // top.
    layout->setRowStretch(3, 1);
    return box("CommsBox", "Comms", layout);
}

QGroupBox* TMainForm::buildTransferBox()
{
    auto* layout = new QVBoxLayout;
    // Speed buttons instead of ordinary ones, because the link shows on them which transfer is
    // running.
    DownBtn = speedButton("DownBtn", "FROM Panel");
    UpBtn = speedButton("UpBtn", "TO Panel");
    layout->addWidget(DownBtn);
    layout->addWidget(UpBtn);
    layout->addStretch();
    return box("TransferBox", "Transfer", layout);
}

QGroupBox* TMainForm::buildMiscellaneousBox()
{
    auto* layout = new QVBoxLayout;
    RealBtn = button("RealBtn", "Real Time");
    KbdBtn = button("KbdBtn", "Keypad Activity");
    ClkBtn = speedButton("ClkBtn", "Synch Clock");
    // The element type is written out because the list mixes QPushButton and QToolButton pointers,
    // from which no common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{RealBtn, KbdBtn, ClkBtn})
        layout->addWidget(w);
    layout->addStretch();
    return box("MiscBox", "Miscellaneous", layout);
}

QGroupBox* TMainForm::buildEventsBox()
{
    auto* layout = new QVBoxLayout;
    EventBtn = speedButton("EventBtn", "Obtain");
    EvShowBtn = button("EvShowBtn", "View");
    EvLoadBtn = button("EvLoadBtn", "Load");
    EvSaveBtn = button("EvSaveBtn", "Save");
    EvPrintBtn = button("EvPrintBtn", "Print");
    for (QWidget* w : std::initializer_list<QWidget*>{EventBtn, EvShowBtn, EvLoadBtn, EvSaveBtn, EvPrintBtn})
        layout->addWidget(w);
    layout->addStretch();
    return box("EventsBox", "Events", layout);
}

// Builds three panels, of which the third, index 2, is where the rest of the window writes its
// messages. createLink passes all three on, so they must exist before it runs.
void TMainForm::buildStatusBar()
{
    const int widths[3] = {120, 80, 250};
    const char* initial[3] = {"", "", "Status and Messages"};
    for (int i = 0; i < 3; ++i) {
        statusPanels_[i] = new QLabel(QString::fromLatin1(initial[i]));
        // Names count from 1 while the array counts from 0, so statusPanels_[2] is StatusPanel3.
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        statusPanels_[i]->setMinimumWidth(widths[i]);
        statusPanels_[i]->setFrameShape(QFrame::StyledPanel);
        // Only the message panel stretches; the other two do not grow with the window.
        statusBar()->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
}

// Stacks the window from top to bottom: headings, site details beside the login, the five boxes,
// then the progress row. The status bar is added at the end.
void TMainForm::buildWidgets()
{
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);

    CoName = named(new QLabel, "CoName");
    ProdName = named(new QLabel, "ProdName");
    QFont heading = CoName->font();
    // From a 10-point base the company name becomes 18 points, and the product name below takes
    // 0.75 of that, 13.5 points. setFont takes a copy, so changing the font again does not affect
    // the first label.
    heading.setPointSizeF(heading.pointSizeF() * 1.8);
    heading.setBold(true);
    CoName->setFont(heading);
    heading.setPointSizeF(heading.pointSizeF() * 0.75);
    ProdName->setFont(heading);
    Message = named(new QLabel(QStringLiteral("Panel Version")), "Message");
    Traclab = named(new QLabel(QStringLiteral("Tracing")), "Traclab");
    PClock = named(new QLabel(QStringLiteral("Panel Time")), "PClock");
    PanClock = named(new QLabel, "PanClock");
    Form = named(new QLabel(QString::fromLatin1(kBaseTitle)), "Form");
    // An explicit hide keeps these labels out of sight when the window is shown; otherwise they
    // would appear together with their parent.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Message, Traclab, PClock, PanClock, Form})
        hidden->hide();

    auto* headings = new QGridLayout;
    headings->addWidget(CoName, 0, 0);
    headings->addWidget(ProdName, 1, 0);
    headings->addWidget(Message, 0, 1, Qt::AlignRight);
    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(Traclab);
    clockRow->addStretch();
    clockRow->addWidget(PClock);
    clockRow->addWidget(PanClock);
    headings->addLayout(clockRow, 1, 1);
    // The headings take the spare width, which pushes the version and clock column to the right
    // edge.
    headings->setColumnStretch(0, 1);
    outer->addLayout(headings);

    auto* upper = new QHBoxLayout;
    upper->addWidget(buildSiteBox(), 3);
    // Aligned to the top so that the login keeps its own height beside a taller site box.
    upper->addWidget(buildLoginPanel(), 2, Qt::AlignTop);
    outer->addLayout(upper);

    auto* boxes = new QHBoxLayout;
    // A braced list is evaluated from left to right, so the boxes are built and placed in the
    // order written, each with the same stretch.
    for (QGroupBox* group :
         {buildConfigurationBox(), buildCommsBox(), buildTransferBox(), buildMiscellaneousBox(), buildEventsBox()})
        boxes->addWidget(group, 1);
    // The stretch of 1 gives this row the height left over by the others when the window grows.
    outer->addLayout(boxes, 1);

    auto* bottom = new QHBoxLayout;
    Meter = named(new QProgressBar, "Meter");
    // The meter works in percent, from 0 to 100.
    Meter->setRange(0, 100);
    Meter->setValue(0);
    ExBtn = button("ExBtn", "E&xit");
    DoneLab = named(new QLabel, "DoneLab");
    bottom->addWidget(Meter, 1);
    bottom->addWidget(DoneLab, 1);
    bottom->addWidget(ExBtn);
    outer->addLayout(bottom);

    // These two fields are never laid out and serve only to hold text; rememberConfigFolder writes
    // the last configuration folder into the first.
    LastConfigFolder = named(new QLineEdit(QStringLiteral("LastConfigFolder")), "LastConfigFolder");
    LastEventsFolder = named(new QLineEdit(QStringLiteral("LastEventsFolder")), "LastEventsFolder");
    // The caption's hidden label belongs to the window like the others, so that its text is
    // collected and restored with them.
    Form->setParent(central);
    // Being in no layout, the fields get no parent by themselves; without one they would be
    // separate top-level widgets that nothing destroys.
    LastConfigFolder->setParent(central);
    LastEventsFolder->setParent(central);
    LastConfigFolder->hide();
    LastEventsFolder->hide();

    // The group only keeps track of the buttons; their parent remains the box they were laid out
    // in.
    speedGroup_ = new QButtonGroup(this);
    speedGroup_->setExclusive(false); // the link shows the pressed one; a click never latches
    for (QToolButton* b : {DownBtn, UpBtn, ClkBtn, EventBtn})
        speedGroup_->addButton(b);

    // The window takes ownership of the central widget and, through it, of everything laid out
    // inside.
    setCentralWidget(central);
    buildStatusBar();
}

// Creates the menu bar from left to right. The order of the calls is the order on screen, and each
// item is kept in a member so that it can be enabled and connected elsewhere.
void TMainForm::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QMenu* config = submenu(file, "ConfigMenu", "&Configuration");
    NewItem = item(config, "NewItem", "&New");
    LoadItem = item(config, "LoadItem", "&Load");
    SaveItem = item(config, "SaveItem", "&Save");
    PrintItem = item(config, "PrintItem", "&Print");
    ImportItem = item(config, "ImportItem", "&Import");
    ExportItem = item(config, "ExportItem", "&Export");
    DeleteItem = item(config, "DeleteItem", "&Delete");
    HistoryItem = item(config, "HistoryItem", "&History");
    QMenu* events = submenu(file, "EventsMenu", "&Events");
    EvViewItem = item(events, "EvViewItem", "&View");
    EvLoadItem = item(events, "EvLoadItem", "&Load");
    EvSaveItem = item(events, "EvSaveItem", "&Save");
    EvPrintItem = item(events, "EvPrintItem", "&Print");
    // The caption is also used, without its mnemonic mark, as the title of the import dialog, and
    // the export item's caption likewise.
    EvImportItem = item(events, "EvImportItem", "&Import");
    EvExportItem = item(events, "EvExportItem", "&Export");
    EvDeleteItem = item(events, "EvDeleteItem", "&Delete");
    SyncItem = item(file, "SyncItem", "S&ynchronise");
    file->addSeparator();
    PrinterSetupItem = item(file, "PrinterSetupItem", "P&rinter Setup");
    file->addSeparator();
    LogOffItem = item(file, "LogOffItem", "Log &Off");
    ExitItem = item(file, "ExitItem", "E&xit");
    // Must stay the last addition to the File menu: loadRecentList appends its entries at the end,
    // and this line divides them from the fixed items. It is kept in a member so that it can be
    // hidden when the list is empty.
    mruSeparator_ = file->addSeparator();
    // The recent list has no submenu of its own; MenuMRU is the File menu itself, which is why
    // code that walks it has to pick out the recent entries.
    MenuMRU = file;

    PasswordsMenu = menuBar()->addMenu(QStringLiteral("&Passwords"));
    PasswordsMenu->setObjectName(QStringLiteral("PasswordsMenu"));
    ChangeOwnItem = item(PasswordsMenu, "ChangeOwnItem", "Change &Own");
    CreateNewItem = item(PasswordsMenu, "CreateNewItem", "&Create New");
    EditExistingItem = item(PasswordsMenu, "EditExistingItem", "&Edit Existing");

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    HeadingsItem = item(options, "HeadingsItem", "Change &Headings");
    // Left empty here, with only the submenu itself created and kept.
    LanguagesMenu = submenu(options, "LanguagesMenu", "&Languages");

    CommsMenu = menuBar()->addMenu(QStringLiteral("&Communications"));
    CommsMenu->setObjectName(QStringLiteral("CommsMenu"));
    SourceItem = item(CommsMenu, "SourceItem", "&Source");
    ModemItem = item(CommsMenu, "ModemItem", "&Modem");
    DiallerItem = item(CommsMenu, "DiallerItem", "&Dialler");
    CommsMenu->addSeparator();
    TestLinkItem = item(CommsMenu, "TestLinkItem", "&Test Link");

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    // Qt shows the text after the tab in the shortcut column; it is only a label and does not bind
    // the key.
    GuideItem = item(help, "GuideItem", "&Technician's Guide\tF1");
    AboutItem = item(help, "AboutItem", "&About");

    // Items that exist and follow the rights but are never shown.
    for (QAction* hidden : {ExportItem, DeleteItem, EvImportItem, EvExportItem, EvDeleteItem})
        hidden->setVisible(false);
}

} // namespace kvt::app
