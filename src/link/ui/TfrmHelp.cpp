/*
 * Shows a fixed table of dial characters with their meanings, one grid row each, and a Close
 * button. build() makes the labels from the table, and showEvent restores the texts whenever the
 * program shows the window.
 */
#include "link/ui/TfrmHelp.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace kvt::ui {
namespace {

struct DialCharacter {
    const char* character;
    // Belongs to the meaning label alone; the character label gets no object name.
    const char* name; // of the label with its meaning
    const char* meaning;
};

constexpr std::array<DialCharacter, 5> kCharacters{{
    {"#", "HashLab", "Send # Character"},
    {"*", "StarLab", "Send * Character"},
    {"-", "DashLab", "2.5 Sec Pause"},
    {"W", "WaitLab", "Wait for second dial tone"},
    {"=", "EqualsLab", "5 sec Pause"},
}};

} // namespace

// Unlike the other dialogs here, this constructor does not restore the texts: showEvent does, so a
// window kept and shown again gets them anew.
TfrmHelp::TfrmHelp(TDMod& dataModule, QWidget* parent) : FormDialog(dataModule, kTextSection, kStateSection, parent)
{
    build();
    finishBuild();
}

void TfrmHelp::build()
{
    setObjectName("frmHelp");
    setWindowTitle(QStringLiteral("Help"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        // The table index is the grid row, so the table's order is the order on screen: "W" has
        // index 3 and lands in the fourth row.
        const int row = static_cast<int>(i);
        // The characters are what the panel dials: not translated, so not named.
        auto* character = new QLabel(QString::fromUtf8(kCharacters[i].character));
        QFont bold = character->font();
        bold.setBold(true);
        character->setFont(bold);
        grid->addWidget(character, row, 0, Qt::AlignHCenter);
        auto* meaning = new QLabel(QString::fromUtf8(kCharacters[i].meaning));
        meaning->setObjectName(kCharacters[i].name);
        grid->addWidget(meaning, row, 1);
    }
    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("CloseBtn");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void TfrmHelp::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns, and need no new texts. For the others the texts are set before the base class
    // handles the event.
    if (!event->spontaneous())
        restoreTexts();
    FormDialog::showEvent(event);
}

} // namespace kvt::ui
