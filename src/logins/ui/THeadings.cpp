/*
 * Lets an operator edit the company and product names kept with the login table. Building takes
 * the names, the editable state of each field and the starting focus from openHeadings, and
 * textsRestored sets the window title. Edits stay in the two fields until OK, which passes both to
 * storeHeadings, hands the table to the save callback if there is one, and closes.
 */
#include "logins/ui/THeadings.h"

#include "ui/NamedWidgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The field has no parent yet; the layouts in build give it to the dialog. Typing stops at
// OperatorLogin::kNameMax, and a disabled field still shows its name.
QLineEdit* headingField(const char* name, const std::string& text, bool enabled)
{
    auto* field = new QLineEdit(QString::fromStdString(text));
    field->setObjectName(name);
    field->setMaxLength(static_cast<int>(OperatorLogin::kNameMax));
    field->setEnabled(enabled);
    field->setMinimumWidth(360);
    return field;
}

} // namespace

THeadings::THeadings(TDMod& dataModule, LoginTable& table, const OperatorLogin& currentLogin, SaveTable save,
                     QWidget* parent)
    : FormDialog(dataModule, kTextSection, kStateSection, parent), table_(table), current_(currentLogin),
      save_(std::move(save))
{
    build();
    finishBuild();
    restoreTexts();
}

void THeadings::build()
{
    const HeadingsForm form = openHeadings(table_, current_);
    // A hidden label holds the title as a named text like the others, so that textsRestored can
    // copy it to the window title.
    caption_ = new QLabel(QStringLiteral("Change Headings"), this);
    caption_->setObjectName("HdngCaption");
    caption_->hide();

    companyName_ = headingField("CoNameEdit", form.companyName, form.companyEnabled);
    productName_ = headingField("ProdNameEdit", form.productName, form.productEnabled);
    auto* companyLabel = new QLabel(QStringLiteral("Company Name"));
    companyLabel->setObjectName("CoNameLab");
    companyLabel->setBuddy(companyName_);
    auto* productLabel = new QLabel(QStringLiteral("Product Name"));
    productLabel->setObjectName("ProdNameLab");
    productLabel->setBuddy(productName_);

    auto* fields = new QFormLayout;
    fields->addRow(companyLabel, companyName_);
    fields->addRow(productLabel, productName_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "OKBtn");
    ok->setDefault(true);
    QPushButton* cancel =
        named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "CancelBtn");
    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    // Focus is set last because the fields belong to the dialog only once the layouts are in
    // place. When the form names no field, Cancel gets it.
    switch (form.focus) {
    case HeadingsFocus::CompanyName: companyName_->setFocus(); break;
    case HeadingsFocus::ProductName: productName_->setFocus(); break;
    case HeadingsFocus::None: cancel->setFocus(); break;
    }
}

void THeadings::textsRestored() { setWindowTitle(caption_->text()); }

void THeadings::OKBtnClick()
{
    storeHeadings(table_, current_, companyName_->text().toStdString(), productName_->text().toStdString());
    // The table in memory holds the new headings even when the file cannot be written; the
    // failure is reported and the dialog closes as confirmed.
    if (save_)
        runReporting([this] { save_(table_); });
    accept();
}

} // namespace kvt::ui
