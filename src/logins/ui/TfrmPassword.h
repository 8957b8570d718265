#pragma once
// The login editor (`TfrmPassword`, section "OWN_PASSWORD"): changes the operator's own password
// (mode 0), creates a login (mode 1) or edits or deletes one (mode 2). The rules are the core's
// TfrmPasswordModel; the window shows its state and passes the operator's edits in. The login
// table is saved whenever the dialog closes, whichever way.

#include "logins/TfrmPasswordModel.h"
#include "ui/FormDialog.h"
#include "ui/MessageBoxQuestions.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvt::ui {

class TfrmPassword : public FormDialog {
public:
    static constexpr const char* kTextSection = "OWN_PASSWORD";
    static constexpr const char* kStateSection = "Password";
    using SaveTable = TfrmPasswordModel::SaveTable;

    TfrmPassword(TDMod& dataModule, LoginTable& table, OperatorLogin& currentLogin, PasswordDialogMode mode,
                 SaveTable save, QWidget* parent = nullptr);
    ~TfrmPassword() override;

    const TfrmPasswordModel& model() const { return *model_; }

    void reject() override;

private:
    void build();
    QWidget* buildFields();
    QWidget* buildRights();
    QWidget* buildButtons();
    void textsRestored() override;
    void showModel();
    void saveReporting(const LoginTable& table);

    void LoginNameExit(QWidget* now);
    void OKBtnClick();
    void DeleteBtnClick();

    LoginTable& table_;
    OperatorLogin& current_;
    PasswordDialogMode mode_;
    SaveTable save_;
    MessageBoxQuestions questions_;
    std::optional<TfrmPasswordModel> model_;
    bool closed_ = false;

    QLabel* nameLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* password1_ = nullptr;
    QLineEdit* password2_ = nullptr;
    std::array<QCheckBox*, kNamedRightCount> rights_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* delete_ = nullptr;
    QMetaObject::Connection focusWatch_;
};

} // namespace kvt::ui
