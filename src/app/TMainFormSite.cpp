// The open site: New, Load, Save, the recently-used list, import and export, and the site details.
#include "app/TMainForm.h"

#include "database/ConfigFileNames.h"
#include "database/NewSite.h"
#include "database/RecentEntry.h"
#include "database/SiteFile.h"
#include "shell/FileExchange.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"

#include "ui/QtText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace kvt::app {

using ui::qs;
namespace {

// Replaces, saves and exchanges the open site, and keeps the site fields on screen in step with
// the stored details. New, Load and Import first pass askToSaveFirst, then fill site_, and only
// then refresh the window, mostly through siteReplaced. Site text is converted to and from one
// byte a character at the edge of the widgets. The modified flag is cleared only after a
// replacement or save has succeeded, and events are imported and exported separately from the
// configuration.
constexpr const char* kConfigExchangeFilter = "Configuration Files (*.x16)|*.X16";
constexpr const char* kEventExchangeFilter = "Event Files (*.v16)|*.V16";

// The site's texts are kept in the Western code page, one byte a character, as the panel and
// the site files hold them.
std::string siteText(const QString& text) { return text.toLatin1().toStdString(); }

} // namespace

RecentEntryTexts TMainForm::loadTexts() const
{
    // Matched by position with the fields of RecentEntryTexts; swapping two lines would show the
    // wrong message for a failure.
    return {messageText(MainMessage::Loaded), messageText(MainMessage::DataFileIncompatible),
            messageText(MainMessage::IncorrectDataVersion), messageText(MainMessage::CouldNotLocateFile),
            messageText(MainMessage::FileNotFound)};
}

// Returns true when the caller may go on and replace the site, and false when it must stop and
// leave everything as it is.
bool TMainForm::askToSaveFirst()
{
    if (!site_.needsSaveQuestion())
        return true;
    const BoxButton answer = ui::MessageBoxes::show(
        this, {messageText(MainMessage::Checking), messageText(MainMessage::SaveFirstQuestion), MessageIcon::Question},
        {BoxButton::Yes, BoxButton::No, BoxButton::Cancel});
    if (answer == BoxButton::Cancel)
        return false;
    // The answer is that of the save itself, so cancelling the file dialog or failing to write
    // also stops the caller and the unsaved site is kept.
    if (answer == BoxButton::Yes)
        return SaveBtnClick();
    return true;
}

// The caller must have filled site_ and its names already, because the fields are redrawn from it
// here. A new site passes fromFile as false and so keeps the events now in the buffer.
void TMainForm::siteReplaced(const std::string& status, bool fromFile)
{
    site_.detailsModified = false;
    statusPanels_[2]->setText(qs(status));
    showSiteDetails();
    protocol().configurationReplaced();
    if (fromFile) {
        // An MRU load or an import: the events belonged to the site before.
        eventBuffer_[0] = 0;
        protocol().dialogClosed();
        siteLoadedFromFile();
    }
}

void TMainForm::NewBtnClick()
{
    if (!askToSaveFirst())
        return;
    runNewSiteSteps(*database_, site_.details, site_.panel);
    site_.name = messageText(MainMessage::Untitled);
    // A new site has no file behind it, so the saved name is emptied while the displayed name
    // becomes the untitled text.
    site_.savedAs.clear();
    siteReplaced(messageText(MainMessage::DataInitialised), false);
    (Location->isEnabled() ? static_cast<QWidget*>(Location) : ConfigBtn)->setFocus();
}

// Returns an empty path when the folder could not be created, after telling the operator; Load and
// Save test for that and give up. Other exceptions pass through to the caller.
std::filesystem::path TMainForm::configurationFolder()
{
    try {
        return chooseInitialFolder(configFolder_, dataModule_.dataFolder()).folder;
    } catch (const FolderCreationError& e) {
        ui::MessageBoxes::inform(this, {messageText(MainMessage::Checking), e.what(), MessageIcon::Stop});
        return {};
    }
}

// Keeps three copies of the folder in step: the member, the hidden field and the stored form
// state.
void TMainForm::rememberConfigFolder(const std::filesystem::path& file)
{
    configFolder_.remember(file);
    LastConfigFolder->setText(qs(configFolder_.text));
    dataModule_.setFormState("TMainForm", "LastConfigFolder.Text", configFolder_.text);
}

void TMainForm::LoadBtnClick()
{
    if (!askToSaveFirst())
        return;
    const std::filesystem::path folder = configurationFolder();
    if (folder.empty())
        return;
    // The dialog title is the button's caption in the current language without its mnemonic mark,
    // so "&Load" becomes "Load".
    const QString chosen = ui::FileDialogs::openFileName(
        this, {LoadBtn->text().remove('&'), qs(folder.string()), {}, ui::qtFilter(qs(configFileFilter())), "C16"});
    if (chosen.isEmpty())
        return;
    const std::filesystem::path file = chosen.toStdString();
    try {
        loadSiteFile(file, site_.details, site_.panel, DiagnosticDumps::switchedOnIn(dataModule_.dataFolder()));
    } catch (const std::exception& e) {
        // The load ends without change; the operator learns why.
        ui::MessageBoxes::inform(
            this, {dataModule_.messageTable().item(kMessageList, msg::Error), e.what(), MessageIcon::Warning});
        return;
    }
    // Reached only when the load did not throw, so a failed one leaves the flag and the saved name
    // as they were.
    site_.detailsModified = false;
    site_.savedAs = siteNameFromSiteFile(file);
    showSiteDetails();
    protocol().configurationLoaded();
    rememberConfigFolder(file);
    siteLoadedFromFile();
}

// Returns true only once the file has been written; askToSaveFirst relies on this before it lets
// the site be replaced.
bool TMainForm::SaveBtnClick()
{
    const std::filesystem::path folder = configurationFolder();
    if (folder.empty())
        return false;
    const std::string proposed =
        proposedConfigName(site_.name, site_.details.location, messageText(MainMessage::Untitled));
    const QString chosen =
        ui::FileDialogs::saveFileName(this, {SaveBtn->text().remove('&'), qs(folder.string()), qs(proposed + ".C16"),
                                             ui::qtFilter(qs(configFileFilter())), "C16"});
    if (chosen.isEmpty())
        return false;
    const std::filesystem::path file = chosen.toStdString();
    try {
        saveSiteFile(file, site_.details, site_.panel, DiagnosticDumps::switchedOnIn(dataModule_.dataFolder()));
    } catch (const std::exception& e) {
        ui::MessageBoxes::inform(this, {dataModule_.messageTable().item(kMessageList, msg::Error),
                                        file.string() + ": " + e.what(), MessageIcon::Stop});
        return false;
    }
    // Cleared after the write and not before it, so that a failed save leaves the site marked as
    // modified.
    site_.detailsModified = false;
    site_.savedAs = siteNameFromSiteFile(file);
    rememberConfigFolder(file);
    statusPanels_[2]->setText(qs(savedStatus(file, messageText(MainMessage::Saved))));
    protocol().dialogClosed();
    return true;
}

void TMainForm::RecentItemClick(const std::string& item)
{
    const RecentEntryLoad load = loadRecentEntry(*database_, item, site_.details, site_.panel, loadTexts());
    // A failed entry ends here with the names, the fields and the modified flag untouched.
    if (load.failure) {
        ui::MessageBoxes::inform(this, *load.failure);
        return;
    }
    site_.name = load.siteName;
    site_.savedAs = load.siteName;
    siteReplaced(load.status, true);
}

// Rebuilds the recent entries at the end of the File menu: the old ones are removed, then the
// stored list is appended in its own order.
void TMainForm::loadRecentList()
{
    // actions() returns a list of its own, so removing entries from the menu does not disturb the
    // loop.
    for (QAction* action : MenuMRU->actions()) {
        // The fixed items share this menu; the "recent" property is what marks an entry as
        // belonging to the list.
        if (action->property("recent").isValid()) {
            MenuMRU->removeAction(action);
            // Deletion waits for the event loop, so an action whose handler is still running is
            // not destroyed under it.
            action->deleteLater();
        }
    }
    const std::vector<std::string> items = readRecentList(services_.settings);
    // With an empty list the separator would be a stray line at the foot of the menu.
    mruSeparator_->setVisible(!items.empty());
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* action = MenuMRU->addAction(qs(recentItemCaption(i, items[i])));
        action->setObjectName(QStringLiteral("MenuMRU%1").arg(i));
        action->setProperty("recent", qs(items[i]));
        // The list can be built before anyone has logged in; applyRights and LogOffClick switch
        // the existing entries afterwards.
        action->setEnabled(current_ != nullptr);
        // The handler keeps its own copy of the name, as items is gone by the time the entry is
        // clicked.
        const std::string name = items[i];
        connect(action, &QAction::triggered, this, [this, name] { RecentItemClick(name); });
    }
}

void TMainForm::ImportConfigClick()
{
    if (!askToSaveFirst())
        return;
    const QString chosen = ui::FileDialogs::openFileName(
        this, {QStringLiteral("Import"), QStringLiteral("."), {}, ui::qtFilter(kConfigExchangeFilter), "x16"});
    if (chosen.isEmpty())
        return;
    if (const auto failure = importConfiguration(chosen.toStdString(), site_, loadTexts())) {
        ui::MessageBoxes::inform(this, *failure);
        return;
    }
    // An imported site counts as saved under the name it arrived with.
    site_.savedAs = site_.name;
    siteReplaced(site_.name + " " + messageText(MainMessage::Loaded), true);
}

// Exporting is not saving: the modified flag and the saved name stay as they are, so the operator
// can still be asked to save later.
void TMainForm::ExportConfigClick()
{
    const std::string name =
        configurationExportName(site_.name, site_.details.location, messageText(MainMessage::Untitled));
    const QString chosen = ui::FileDialogs::saveFileName(
        this,
        {QStringLiteral("Export"), QStringLiteral("."), qs(name + ".x16"), ui::qtFilter(kConfigExchangeFilter), "x16"},
        false);
    if (chosen.isEmpty())
        return;
    try {
        exportConfiguration(chosen.toStdString(), site_);
    } catch (const std::exception& e) {
        ui::MessageBoxes::inform(
            this, {messageText(MainMessage::Checking), chosen.toStdString() + ": " + e.what(), MessageIcon::Stop});
    }
}

// No save question is asked, because an event file replaces only the event buffer, its location
// and its file name, and leaves the configuration alone.
void TMainForm::ImportEventsClick()
{
    const QString chosen = ui::FileDialogs::openFileName(
        this, {EvImportItem->text().remove('&'), QStringLiteral("."), {}, ui::qtFilter(kEventExchangeFilter), "v16"});
    if (chosen.isEmpty())
        return;
    const EventImport imported = importEvents(chosen.toStdString(), loadTexts());
    if (imported.failure) {
        ui::MessageBoxes::inform(this, *imported.failure);
        return;
    }
    std::copy(imported.contents.buffer.begin(), imported.contents.buffer.end(), eventBuffer_.begin());
    eventLocation_ = imported.contents.location;
    lastEventFile_ = imported.fileName;
    eventsPresent();
}

void TMainForm::ExportEventsClick()
{
    const EventExportName name =
        eventExportName(lastEventFile_, site_.details.location, messageText(MainMessage::Untitled));
    // Has to be settled before the write below, since this location goes into the file. When no
    // location is supplied, the one already held is kept.
    if (name.viewerLocation)
        eventLocation_ = *name.viewerLocation;
    const QString chosen =
        ui::FileDialogs::saveFileName(this, {EvExportItem->text().remove('&'), QStringLiteral("."),
                                             qs(name.name + ".v16"), ui::qtFilter(kEventExchangeFilter), "v16"});
    if (chosen.isEmpty())
        return;
    try {
        saveEventFile(chosen.toStdString(), eventLocation_, eventBuffer_);
    } catch (const std::exception& e) {
        ui::MessageBoxes::inform(
            this, {messageText(MainMessage::Checking), chosen.toStdString() + ": " + e.what(), MessageIcon::Stop});
    }
}

// Works on a copy of the protocol's commands, adds what the presence of events allows this
// operator, and applies the result. It needs a logged-in operator, as current_ is dereferenced.
void TMainForm::eventsPresent()
{
    ConnectionCommands commands = protocol().commands();
    applyEventsRead(commands, OperatorRights(current_->Rights));
    applyCommands(commands);
}

// Copies the three fields into site_ and marks it modified only when one of them differs, so
// dialling or sending with untouched fields does not cause a save question.
void TMainForm::siteDetailsEdited()
{
    const std::string location = siteText(Location->text());
    // Upper case is applied before the comparison, so typing "12w" over a stored "12W" is no
    // change.
    const std::string phone = siteText(PhNumb->text().toUpper());
    // Empty text gives 0 and leading zeros are lost: "00001234" becomes 1234. The field takes at
    // most eight digits, and 99999999 fits in 32 bits.
    const uint32_t code = SecCode->text().toUInt();
    if (location == site_.details.location && phone == site_.details.phone && code == site_.details.securityCode)
        return;
    site_.details.location = location;
    site_.details.phone = phone;
    site_.details.securityCode = code;
    site_.detailsModified = true;
}

void TMainForm::showSiteDetails()
{
    Location->setText(QString::fromLatin1(site_.details.location));
    PhNumb->setText(QString::fromLatin1(site_.details.phone));
    // The code is shown as a plain number without padding, so one typed as 00001234 comes back as
    // 1234, which still compares as equal.
    SecCode->setText(QString::number(site_.details.securityCode));
}

void TMainForm::showHeadings()
{
    CoName->setText(qs(logins_.companyName));
    ProdName->setText(qs(logins_.productName));
}

void TMainForm::LanguageClick(int languageId)
{
    // Both write-backs come before selectLanguage, while the old language is still the selected
    // one; afterwards its texts would be handed over under the new language.
    texts_.writeBack();
    dataModule_.writeBackTexts(dialerTexts());
    const std::string title = dataModule_.selectLanguage(languageId, kBaseTitle);
    link_->languageChanged();
    // Comes last because it needs the title that selectLanguage returned.
    applyLanguage(title);
}

} // namespace kvt::app
