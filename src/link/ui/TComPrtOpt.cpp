#include "link/ui/TComPrtOpt.h"

#include "link/ui/MachineSerialDevices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

QLabel* hiddenLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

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
    build();
    finishBuild();
    restoreTexts();
}

std::vector<SerialDevice> TComPrtOpt::testPorts()
{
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
    connect(list_, &QComboBox::currentIndexChanged, this, [this] { SourceListChange(); });
    deviceInfo_ = new QLabel;
    deviceInfo_->setObjectName("DeviceInfo");
    deviceInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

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
    layout->addStretch(1);
    layout->addWidget(buttons);
}

void TComPrtOpt::textsRestored()
{
    const SourceCaptions captions{"None", modemPrefix_->text().toStdString(), directPrefix_->text().toStdString()};
    rows_ = buildSourceRows(devices_, extras_, captions);
    list_->blockSignals(true);
    list_->clear();
    for (const SourceRow& row : rows_)
        list_->addItem(rowText(row));
    const auto current = findCurrentSourceRow(rows_, current_);
    list_->setCurrentIndex(current ? static_cast<int>(*current) : -1);
    list_->blockSignals(false);
    SourceListChange();
}

void TComPrtOpt::SourceListChange()
{
    const int index = list_->currentIndex();
    done_->setEnabled(index >= 0);
    const bool known = index >= 0 && static_cast<std::size_t>(index) < rows_.size();
    deviceInfo_->setText(known ? QString::fromStdString(rows_[static_cast<std::size_t>(index)].devicePath) : QString());
}

std::optional<SourceSelection> TComPrtOpt::selection() const
{
    const int index = list_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size())
        return std::nullopt;
    return selectSourceRow(rows_[static_cast<std::size_t>(index)]);
}

} // namespace kvt::ui
