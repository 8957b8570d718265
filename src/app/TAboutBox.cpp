/*
 * Builds the About box in code and then lays the language's texts over it. The built-in texts are
 * collected before the restore, so the controls must already exist by then. The destructor writes
 * the texts back.
 */
#include "app/TAboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::app {
namespace {

constexpr const char* kNoVersion = "No Version Information";

// Without a product name the fallback stands alone and the version is left out. Otherwise the two
// stand two spaces apart: "Name" and "1.0" give "Name  1.0".
QString versionLine(const std::string& name, const char* version)
{
    return name.empty() ? QString::fromLatin1(kNoVersion)
                        : QStringLiteral("%1  %2").arg(QString::fromStdString(name), QString::fromLatin1(version));
}

} // namespace

TAboutBox::TAboutBox(ui::TDMod& dataModule, QWidget* parent) : QDialog(parent), texts_(dataModule, "ABOUT")
{
    setObjectName(QStringLiteral("AboutBox"));
    setProperty("textSection", QStringLiteral("ABOUT"));
    setWindowTitle(QStringLiteral("About"));
    const VersionInformation& version = dataModule.version();
    auto* product = new QLabel(versionLine(version.productName, KVT16_VERSION));
    product->setObjectName(QStringLiteral("ProductLine"));
    QFont bold = product->font();
    bold.setBold(true);
    // Scaled from the label's own font, so 10 points become 13.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    product->setFont(bold);
    auto* company = new QLabel(version.companyName.empty() ? QString::fromLatin1(kNoVersion)
                                                           : QString::fromStdString(version.companyName));
    company->setObjectName(QStringLiteral("CompanyLine"));
    auto* done = new QPushButton(QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("DoneBtn"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(company);
    layout->addSpacing(12);
    layout->addWidget(done, 0, Qt::AlignRight);

    // The version lines are the program's own, not texts to translate.
    texts_.collectBuiltIn(*this);
    // The fallback text is added as a list before the restore, along with the collected captions.
    texts_.addList("AbtList.Items", {kNoVersion});
    texts_.restore(*this);
    // Set again after the restore, which may have put a language file's text in its place.
    product->setText(versionLine(version.productName, KVT16_VERSION));
    dataModule.restoreGeometry(*this, "About");
}

TAboutBox::~TAboutBox() { texts_.writeBack(); }

} // namespace kvt::app
