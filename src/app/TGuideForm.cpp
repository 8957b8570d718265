/*
 * Shows the guide's Markdown in a text browser, opened at the section asked for. The constructor
 * builds the widgets, restores the language's texts over the built-in ones, then loads the guide
 * or shows a label with the path where it was expected. Scrolling waits for the show event, which
 * looks the heading up among the document's heading blocks. The destructor writes back the texts
 * and the geometry.
 */
#include "app/TGuideForm.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace kvt::app {
namespace {

constexpr const char* kStateSection = "Guide";

QLabel* namedLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The block of each heading, in the order of the guide.
template <typename Visit>
void forEachHeading(const QTextDocument& document, Visit visit)
{
    // Ordinary paragraphs have heading level 0. The walk runs to the end of the document, so a
    // visitor that wants the first match must remember it.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            visit(block);
}

} // namespace

std::filesystem::path TGuideForm::guideFile()
{
    return (QCoreApplication::applicationDirPath() + "/../share/doc/kvt16i/guide.md").toStdString();
}

TGuideForm::TGuideForm(ui::TDMod& dataModule, const std::string& heading, QWidget* parent)
    : QDialog(parent), dataModule_(dataModule), texts_(dataModule, kTextSection), heading_(heading)
{
    setObjectName(QStringLiteral("GuideForm"));
    setProperty("textSection", QString::fromLatin1(kTextSection));
    QLabel* caption = namedLabel("GuideCaption", "Technician's Guide", this);
    caption->hide();
    MissingLab = namedLabel("MissingLab", "The guide is not installed beside the program:", this);
    MissingLab->setWordWrap(true);
    GuideText = new QTextBrowser(this);
    GuideText->setObjectName(QStringLiteral("GuideText"));
    GuideText->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox;
    QPushButton* done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("DoneBtn"));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MissingLab);
    layout->addWidget(GuideText, 1);
    layout->addWidget(buttons);

    // The built-in texts are collected before restore replaces them. The title is read from the
    // hidden caption only afterwards, so it is in the chosen language.
    texts_.collectBuiltIn(*this);
    texts_.restore(*this);
    setWindowTitle(caption->text());

    const std::filesystem::path file = guideFile();
    const bool found = std::filesystem::exists(file);
    MissingLab->setVisible(!found);
    if (found) {
        // Its pictures and the links to the command-line reference are found beside it.
        GuideText->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())),
                             QTextDocument::MarkdownResource);
    } else {
        // Appended after collecting and restoring, so that the path does not become part of the
        // label's built-in text.
        MissingLab->setText(MissingLab->text() + " " + QString::fromStdString(file.lexically_normal().string()));
    }
    const QFontMetrics metrics(GuideText->font());
    // About 100 characters by 40 lines; set first, so that a stored geometry can replace it.
    resize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 40);
    dataModule_.restoreGeometry(*this, kStateSection);
}

// The child widgets still exist here; QDialog's base destructor deletes them later.
TGuideForm::~TGuideForm()
{
    texts_.writeBack();
    dataModule_.saveGeometry(*this, kStateSection);
}

void TGuideForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    scrollToHeading();
}

void TGuideForm::scrollToHeading()
{
    const QTextDocument& document = *GuideText->document();
    std::optional<QTextBlock> target;
    forEachHeading(document, [&](const QTextBlock& block) {
        // The match is exact, case included, and the first of several equal headings wins.
        if (!target && block.text().toStdString() == heading_)
            target = block;
    });
    const int top = target ? static_cast<int>(document.documentLayout()->blockBoundingRect(*target).top()) : 0;
    // The scroll bar limits the value to its range: a heading on the last page may stay below the
    // top, and shownHeading then names an earlier one.
    GuideText->verticalScrollBar()->setValue(top);
}

std::string TGuideForm::shownHeading() const
{
    const QTextDocument& document = *GuideText->document();
    const int top = GuideText->verticalScrollBar()->value();
    std::string shown;
    forEachHeading(document, [&](const QTextBlock& block) {
        // The last heading at or above the top edge wins. The extra 1 makes up for the cut to int
        // in scrollToHeading: a heading at 120.6 scrolls to 120 and still counts, as 120.6 <= 121.
        if (document.documentLayout()->blockBoundingRect(block).top() <= top + 1)
            shown = block.text().toStdString();
    });
    return shown;
}

} // namespace kvt::app
