// The main window's commands, once: each with its button and menu item, what enables it and what
// it does. Start-up, login and every change of the link apply the same table.
#include "app/TMainForm.h"

#include "logins/LoginPrompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace kvt::app {

// Each row gives the button or field, the menu item, the operator's right, the link's condition
// and the handler; nullptr means the row has none. Rights and conditions are pointers to members,
// so a row names which flag to look at and its value is read anew at each applyCommands. The
// widgets and menus must exist before this runs, because their pointers are copied. The handlers
// capture only the window and so use link_ as it is when the command runs.
void TMainForm::buildCommandTable()
{
    using R = CommandRights;
    using L = ConnectionCommands;
    // For example, SaveBtn and SaveItem share one row and the right `save`, so they are enabled
    // together and do the same. Rows without a handler, such as the two menus and the three site
    // fields, are here only to be enabled and disabled. A new command needs just one row, as
    // connecting and enabling both go through the whole table.
    commands_ = {
        {ExBtn, ExitItem, nullptr, nullptr, [this] { close(); }, true},
        {nullptr, LogOffItem, nullptr, nullptr, [this] { LogOffClick(); }},
        // Configuration
        {NewBtn, NewItem, &R::newSite, nullptr, [this] { NewBtnClick(); }},
        {LoadBtn, LoadItem, &R::load, nullptr, [this] { LoadBtnClick(); }},
        {SaveBtn, SaveItem, &R::save, nullptr, [this] { SaveBtnClick(); }},
        {ConfigBtn, nullptr, &R::edit, nullptr, [this] { ConfigBtnClick(); }},
        {PrinBtn, PrintItem, &R::print, nullptr, [this] { printConfiguration(this); }},
        {nullptr, ImportItem, &R::importConfig, nullptr, [this] { ImportConfigClick(); }},
        {nullptr, ExportItem, &R::exportConfig, nullptr, [this] { ExportConfigClick(); }},
        {nullptr, DeleteItem, &R::deleteConfig, nullptr, [this] { DeleteItemClick(0); }},
        {nullptr, HistoryItem, &R::history, nullptr, [this] { HistoryClick(); }},
        {nullptr, SyncItem, &R::synchronise, nullptr, [this] { SynchroniseClick(); }},
        {nullptr, PrinterSetupItem, &R::printerSetup, nullptr, [this] { PrinterSetupClick(); }, true},
        // Events
        {EventBtn, nullptr, nullptr, &L::obtainEvents, [this] { link_->obtainEvents(); }},
        {EvShowBtn, EvViewItem, nullptr, &L::eventView, [this] { EvShowBtnClick(); }},
        {EvLoadBtn, EvLoadItem, &R::eventsLoad, nullptr, [this] { EvLoadBtnClick(); }},
        {EvSaveBtn, EvSaveItem, nullptr, &L::eventSave, [this] { EvSaveBtnClick(); }},
        {EvPrintBtn, EvPrintItem, nullptr, &L::eventPrint, [this] { EvPrintBtnClick(); }},
        {nullptr, EvImportItem, &R::eventsImport, nullptr, [this] { ImportEventsClick(); }},
        {nullptr, EvExportItem, nullptr, &L::eventExport, [this] { ExportEventsClick(); }},
        {nullptr, EvDeleteItem, &R::eventsDelete, nullptr, [this] { DeleteItemClick(1); }},
        // Passwords and options
        {nullptr, PasswordsMenu->menuAction(), nullptr, nullptr, nullptr},
        {nullptr, ChangeOwnItem, nullptr, nullptr, [this] { PasswordsClick(0); }},
        {nullptr, CreateNewItem, &R::passwordsCreateEdit, nullptr, [this] { PasswordsClick(1); }},
        {nullptr, EditExistingItem, &R::passwordsCreateEdit, nullptr, [this] { PasswordsClick(2); }},
        {nullptr, HeadingsItem, &R::changeHeadings, nullptr, [this] { HeadingsClick(); }},
        {nullptr, GuideItem, nullptr, nullptr, [this] { showGuide(); }, true},
        {nullptr, AboutItem, nullptr, nullptr, [this] { AboutClick(); }, true},
        // The link; the Communications menu's items are reached only through the menu.
        {nullptr, CommsMenu->menuAction(), nullptr, &L::communicationsMenu, nullptr},
        {nullptr, SourceItem, nullptr, nullptr, [this] { link_->chooseSource(services_.extraSources); }, true},
        {nullptr, ModemItem, nullptr, nullptr, [this] { link_->changeModem(); }, true},
        {nullptr, DiallerItem, nullptr, nullptr, [this] { link_->changeDialler(); }, true},
        {nullptr, TestLinkItem, nullptr, nullptr, [this] { link_->testLink(); }, true},
        {DialBtn, nullptr, nullptr, &L::dial, [this] { DialBtnClick(); }},
        {HangBtn, nullptr, nullptr, &L::hangup, [this] { link_->hangup(); }},
        {UpdateBtn, nullptr, nullptr, &L::update, [this] { UpdateBtnClick(); }},
        {DownBtn, nullptr, nullptr, &L::fromPanel, [this] { DownBtnClick(); }},
        {UpBtn, nullptr, nullptr, &L::toPanel, [this] { UpBtnClick(); }},
        {ClkBtn, nullptr, nullptr, &L::synchClock, [this] { link_->synchClock(); }},
        {RealBtn, nullptr, nullptr, &L::realTime, [this] { RealBtnClick(); }},
        {KbdBtn, nullptr, nullptr, &L::keypadActivity, [this] { KbdBtnClick(); }},
        // The site details, by right
        {Location, nullptr, &R::location, nullptr, nullptr},
        {PhNumb, nullptr, &R::phone, nullptr, nullptr},
        {SecCode, nullptr, &R::securityCode, nullptr, nullptr},
    };
}

// To be called once, after the table is filled: a second call would connect every signal again and
// run each command twice per click.
void TMainForm::connectCommands()
{
    // The slots keep the row's index and look the row up when clicked. Rows must therefore not be
    // moved or removed once connected.
    for (size_t i = 0; i < commands_.size(); ++i) {
        const MainCommand& command = commands_[i];
        if (!command.handler)
            continue;
        // The cast gives null both for a row without a control and for a control that is not a
        // button, so neither is connected.
        if (auto* button = qobject_cast<QAbstractButton*>(command.control))
            connect(button, &QAbstractButton::clicked, this, [this, i] { runCommand(i); });
        if (command.item != nullptr)
            connect(command.item, &QAction::triggered, this, [this, i] { runCommand(i); });
    }
}

// The label is cleared before the handler runs, so that anything the handler writes there stays.
// The index must be that of a row with a handler; connectCommands connects no others.
void TMainForm::runCommand(size_t index)
{
    DoneLab->clear();
    commands_[index].handler();
}

void TMainForm::connectFields()
{
    connect(LoginEntry, &QLineEdit::returnPressed, this, [this] { LoginEntryReturnPressed(); });
    connect(PwordEntry, &QLineEdit::returnPressed, this, [this] { PwordEntrySubmit(); });
    // Sends the field's events through this window's eventFilter before the field handles them.
    PwordEntry->installEventFilter(this);
    // textEdited reports only the operator's typing, not setText, so correcting the text here does
    // not call this slot again. The field is left alone when nothing has to change.
    connect(PwordEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString lower = QString::fromStdString(LoginPrompt::passwordFieldText(text.toStdString()));
        if (lower != text)
            PwordEntry->setText(lower);
    });
    // editingFinished comes on Return or when the field loses the focus, so the details are taken
    // over per entry and not per keystroke.
    for (QLineEdit* field : {Location, PhNumb, SecCode})
        connect(field, &QLineEdit::editingFinished, this, [this] { siteDetailsEdited(); });
    // Letters in a phone number are shown in capitals as they are typed: "12w" becomes "12W".
    connect(PhNumb, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            PhNumb->setText(text.toUpper());
    });
}

// Sets every row from the operator and the link state given, keeping nothing from the call before.
// It has to be called again whenever current_, allowed_ or the link's commands change, or the
// buttons show the old state.
void TMainForm::applyCommands(const ConnectionCommands& link)
{
    // A null pointer stands for "nobody logged in", which differs from an operator whose rights
    // are all off. It also keeps the rights left in allowed_ from counting at the login prompt.
    const CommandRights* rights = current_ != nullptr ? &allowed_ : nullptr;
    for (const MainCommand& command : commands_) {
        const bool enabled = command.enabled(rights, link);
        // Control and item get the same result, and either may be missing: LogOffItem has no
        // button, DialBtn no menu item.
        if (command.control != nullptr)
            command.control->setEnabled(enabled);
        if (command.item != nullptr)
            command.item->setEnabled(enabled);
    }
}

} // namespace kvt::app
