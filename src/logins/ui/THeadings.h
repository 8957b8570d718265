#pragma once
// The headings dialog ("Change Headings", section "HEADINGS"): the company and product names of
// the login table's header, each changeable only with its right. OK stores them and saves the
// login table; Cancel changes nothing.

#include "logins/HeadingsRules.h"
#include "logins/LoginTable.h"
#include "ui/FormDialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvt::ui {

class THeadings : public FormDialog {
public:
    static constexpr const char* kTextSection = "HEADINGS";
    static constexpr const char* kStateSection = "Headings";
    using SaveTable = std::function<void(const LoginTable&)>;

    THeadings(TDMod& dataModule, LoginTable& table, const OperatorLogin& currentLogin, SaveTable save,
              QWidget* parent = nullptr);

private:
    void build();
    void textsRestored() override;
    void OKBtnClick();

    LoginTable& table_;
    const OperatorLogin& current_;
    SaveTable save_;
    QLabel* caption_ = nullptr;
    QLineEdit* companyName_ = nullptr;
    QLineEdit* productName_ = nullptr;
};

} // namespace kvt::ui
