/*
 * Lets the operator pick the link source and turns the chosen entry into a SourceSelection.
 * textsRestored builds rows_ from the devices and extras and fills list_ in the same order, so a
 * list index is also an index into rows_. Changes of entry or address lead to SourceListChange,
 * which sets the address field, the error text, the device path and the Done button. selection()
 * reads the same widgets again under the same conditions, so it has a value exactly when Done is
 * enabled.
 */
#include "link/ui/TComPrtOpt.h"

#include "link/LinkUrl.h"
#include "link/ui/MachineSerialDevices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The label is in no layout and stays hidden. It carries a text under an object name, which
// textsRestored reads back as a caption prefix; the parent owns it.
QLabel* hiddenLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

// Caption "A" with description "B" gives "A  (B)"; with an empty description it stays "A", without
// empty brackets.
QString rowText(const SourceRow& row)
{
    QString text = QString::fromStdString(row.entry.caption);
    if (!row.description.empty())
        text += QStringLiteral("  (%1)").arg(QString::fromStdString(row.description));
    return text;
}

} // namespace

TComPrtOpt::TComPrtOpt(TDMod& dataModule, const PortSettings& current, std::vector<SerialDevice> devices,
                       std::vector<ExtraSource> extras, QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), current_(current), devices_(std::move(devices)),
      extras_(std::move(extras))
{
    // build() has to come first, because textsRestored and selectCurrent use the widgets it makes
    // without checking for null.
    build();
    finishBuild();
    restoreTexts();
}

std::vector<SerialDevice> TComPrtOpt::testPorts()
{
    // Override cursors form a stack, so this one needs its own restore before the function
    // returns.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<SerialDevice> devices = machineSerialDevices();
    QGuiApplication::restoreOverrideCursor();
    return devices;
}

void TComPrtOpt::build()
{
    setObjectName("ComPrtOpt");
    setWindowTitle(QStringLiteral("Communications Source"));
    modemPrefix_ = hiddenLabel(this, "ModemLab", "Modem via COM");
    directPrefix_ = hiddenLabel(this, "DirectLab", "Direct via COM");

    list_ = new QComboBox;
    list_->setObjectName("SourceList");
    list_->setMinimumWidth(360);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Connecting this early is harmless because the list is still empty: the handler uses
    // address_, addressError_ and done_, which are made further down.
    connect(list_, &QComboBox::currentIndexChanged, this, [this] { SourceListChange(); });
    deviceInfo_ = new QLabel;
    deviceInfo_->setObjectName("DeviceInfo");
    deviceInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_ = new QComboBox;
    address_->setObjectName("NetAddress");
    address_->setEditable(true);
    // Pressing Enter does not add the typed text to the drop-down, which holds just what
    // setRecentAddresses put there.
    address_->setInsertPolicy(QComboBox::NoInsert);
    address_->lineEdit()->setPlaceholderText(QStringLiteral("rfc2217://HOST:PORT"));
    // The text is set before the signal is connected. The other way round, SourceListChange would
    // run while addressError_ and done_ are still null.
    address_->setEditText(QString::fromStdString(current_.networkUrl));
    connect(address_, &QComboBox::editTextChanged, this, [this] { SourceListChange(); });
    auto* addressLabel = new QLabel(QStringLiteral("Converter &address (tcp://, rfc2217://, tls+...):"));
    addressLabel->setObjectName("NetAddressLab");
    addressLabel->setBuddy(address_);
    addressError_ = new QLabel;
    addressError_->setObjectName("NetAddressError");

    auto* buttons = new QDialogButtonBox;
    done_ = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done_->setObjectName("DoneBtn");
    done_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(deviceInfo_);
    layout->addWidget(addressLabel);
    layout->addWidget(address_);
    layout->addWidget(addressError_);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

void TComPrtOpt::textsRestored()
{
    const SourceCaptions captions{"None", modemPrefix_->text().toStdString(), directPrefix_->text().toStdString()};
    rows_ = buildSourceRows(devices_, extras_, captions);
    // clear() and the first addItem both change the current index. With signals on,
    // SourceListChange would run on a half-filled list; selectCurrent calls it once at the end
    // instead.
    list_->blockSignals(true);
    list_->clear();
    for (const SourceRow& row : rows_)
        list_->addItem(rowText(row));
    list_->blockSignals(false);
    selectCurrent();
}

void TComPrtOpt::selectCurrent()
{
    // Without a matching row the index becomes -1, so no entry is selected and Done stays disabled
    // until the operator picks one.
    const auto current = findCurrentSourceRow(rows_, current_, overriddenDevice_);
    list_->blockSignals(true);
    list_->setCurrentIndex(current ? static_cast<int>(*current) : -1);
    list_->blockSignals(false);
    // Called directly because setCurrentIndex emits nothing when the index is unchanged, while the
    // rows or the device may have changed.
    SourceListChange();
}

void TComPrtOpt::setRecentAddresses(const std::vector<std::string>& urls)
{
    // Saved first, since clear() empties the edit field and the first item added can become its
    // text. A text already there is put back; an empty field takes the first of `urls`, and stays
    // empty when there are none.
    const QString text = address_->currentText();
    address_->blockSignals(true);
    address_->clear();
    for (const std::string& url : urls)
        address_->addItem(QString::fromStdString(url));
    address_->setEditText(text.isEmpty() && !urls.empty() ? QString::fromStdString(urls.front()) : text);
    address_->blockSignals(false);
    SourceListChange();
}

void TComPrtOpt::setOverriddenDevice(const std::string& device)
{
    overriddenDevice_ = device;
    // This selects again from the settings in use, so it replaces an entry the operator has
    // already picked.
    selectCurrent();
}

// Null when nothing is selected. The pointer leads into rows_ and is valid until textsRestored
// builds the rows again.
const SourceRow* TComPrtOpt::selectedRow() const
{
    const int index = list_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size())
        return nullptr;
    return &rows_[static_cast<std::size_t>(index)];
}

void TComPrtOpt::SourceListChange()
{
    const SourceRow* row = selectedRow();
    const bool network = row != nullptr && row->network;
    address_->setEnabled(network);
    // The address is parsed for every kind of entry but counts for network ones alone. With a bad
    // address, a network entry shows the error and disables Done, while a serial entry shows no
    // error and leaves Done enabled.
    const LinkUrlParse url = parseLinkUrl(address_->currentText().trimmed().toStdString());
    addressError_->setText(network && !url.url ? QString::fromStdString(url.error) : QString());
    done_->setEnabled(row != nullptr && (!network || url.url));
    deviceInfo_->setText(row != nullptr ? QString::fromStdString(row->devicePath) : QString());
}

std::optional<SourceSelection> TComPrtOpt::selection() const
{
    const SourceRow* row = selectedRow();
    if (row == nullptr)
        return std::nullopt;
    if (!row->network)
        return selectSourceRow(*row);
    const LinkUrlParse url = parseLinkUrl(address_->currentText().trimmed().toStdString());
    if (!url.url)
        return std::nullopt;
    // The address passed on is the parsed URL formatted again, not the text as typed.
    return selectSourceRow(*row, formatLinkUrl(*url.url));
}

} // namespace kvt::ui
