// The headings dialog: each name is changeable only with its right, the focus starts in the first
// field the operator may change, OK stores (cut to 100 characters) and saves, Cancel changes nothing.

#include "support/DialogTest.h"

#include "logins/ui/THeadings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvt::test {
namespace {

class HeadingsDialog : public DialogTest {
protected:
    // Known old names, so that a test can tell an untouched heading from a stored one.
    HeadingsDialog()
    {
        table.companyName = "Old Company";
        table.productName = "Old Product";
    }

    // Only adds rights to current and never clears any, so a test that opens several dialogs must
    // reset current in between. The dialog is shown and made active because the focus checks need
    // an active window.
    std::unique_ptr<ui::THeadings> open(const std::vector<Right>& rights)
    {
        for (const Right r : rights)
            current.Rights[indexOf(r)] = 1;
        auto dialog = std::make_unique<ui::THeadings>(
            dataModule, table, current, [this](const LoginTable& saved) { savedTables.push_back(saved); });
        showActive(*dialog);
        return dialog;
    }

    // Selecting the old text first makes the first key replace it. The text goes in key by key, as
    // an operator would enter it, so the field has to be enabled to take the focus.
    static void retype(QLineEdit& field, const QString& text)
    {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
    }

    LoginTable table;
    OperatorLogin current;
    // Holds a copy of the table for each save, so its size counts the saves and its entries show
    // what the table held at that moment.
    std::vector<LoginTable> savedTables;
};

// Runs all four combinations of the two rights. With both, the company field comes first; with
// neither, no field can take the focus and it goes to the Cancel button.
TEST_F(HeadingsDialog, RightsEnableTheFieldsAndChooseTheFocus)
{
    const struct {
        std::vector<Right> rights;
        bool company;
        bool product;
        const char* focus;
    } cases[] = {
        {{Right::ChangeCompanyName, Right::ChangeProductName}, true, true, "CoNameEdit"},
        {{Right::ChangeProductName}, false, true, "ProdNameEdit"},
        {{Right::ChangeCompanyName}, true, false, "CoNameEdit"},
        {{}, false, false, "CancelBtn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // Without this reset the rights of the earlier cases would add up, and the last case,
        // which expects none, would have both.
        current = OperatorLogin{};
        auto dialog = open(c.rights);
        EXPECT_EQ(dialog->windowTitle(), "Change Headings");
        EXPECT_EQ(child<QLineEdit>(*dialog, "CoNameEdit").text(), "Old Company");
        EXPECT_EQ(child<QLineEdit>(*dialog, "ProdNameEdit").text(), "Old Product");
        EXPECT_EQ(child<QLineEdit>(*dialog, "CoNameEdit").isEnabled(), c.company);
        EXPECT_EQ(child<QLineEdit>(*dialog, "ProdNameEdit").isEnabled(), c.product);
        // The next check dereferences the focus widget, so the test has to stop here if there is
        // none.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
    }
}

TEST_F(HeadingsDialog, OkStoresBothNamesCutTo100AndSaves)
{
    auto dialog = open({Right::ChangeCompanyName, Right::ChangeProductName});
    const QString longName(120, QChar('x'));
    // The field itself takes no more than 100 characters; the store cuts as well.
    retype(child<QLineEdit>(*dialog, "CoNameEdit"), longName);
    retype(child<QLineEdit>(*dialog, "ProdNameEdit"), "Alarm Tool");
    QTest::mouseClick(&child<QPushButton>(*dialog, "OKBtn"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // 120 characters were typed and 100 are stored.
    EXPECT_EQ(table.companyName, std::string(100, 'x'));
    EXPECT_EQ(table.productName, "Alarm Tool");
    ASSERT_EQ(savedTables.size(), 1u);
    // The copy handed to the callback already has the new name: storing comes before saving.
    EXPECT_EQ(savedTables.front().productName, "Alarm Tool");
}

// The right decides at OK, not just the state of the field. setText() works on a disabled field,
// so the dialog does hold the other name when OK is pressed, and the table must still keep the old
// one.
TEST_F(HeadingsDialog, WithoutRight21TheCompanyNameStays)
{
    auto dialog = open({Right::ChangeProductName});
    // Even text put into the disabled field is not stored.
    child<QLineEdit>(*dialog, "CoNameEdit").setText("Forged");
    retype(child<QLineEdit>(*dialog, "ProdNameEdit"), "New Product");
    QTest::mouseClick(&child<QPushButton>(*dialog, "OKBtn"), Qt::LeftButton);

    EXPECT_EQ(table.companyName, "Old Company");
    EXPECT_EQ(table.productName, "New Product");
}

TEST_F(HeadingsDialog, CancelChangesNothing)
{
    auto dialog = open({Right::ChangeCompanyName, Right::ChangeProductName});
    retype(child<QLineEdit>(*dialog, "CoNameEdit"), "Other");
    QTest::mouseClick(&child<QPushButton>(*dialog, "CancelBtn"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(table.companyName, "Old Company");
    // Unlike the login editor, this dialog does not save when it is cancelled.
    EXPECT_TRUE(savedTables.empty());
}

TEST_F(HeadingsDialog, TakesItsCaptionFromTheLanguageFile)
{
    const auto translated = withLanguageFile("[HEADINGS]\nHdngCaption.Caption=Titel aendern\n"
                                             "CoNameLab.Caption=Firma\n");
    // The empty save callback will do here, because the dialog is neither shown nor accepted.
    const ui::THeadings dialog(*translated, table, current, {});
    EXPECT_EQ(dialog.windowTitle(), "Titel aendern");
    EXPECT_EQ(child<QLabel>(dialog, "CoNameLab").text(), "Firma");
    // The built-in texts keep the English caption while the label shows the translated one. The
    // empty fallback makes a missing entry fail.
    EXPECT_EQ(dialog.builtInTexts().textOr("CoNameLab.Caption", ""), "Company Name");
}

} // namespace
} // namespace kvt::test
