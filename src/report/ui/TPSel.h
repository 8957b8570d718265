#pragma once
// The print selection dialog ("Printout Selection", section "PRINT SEL"): the check list `Psel`
// with "All" and the thirteen sections, "Print" and Cancel. The rules of the checks are the
// core's (TPSelModel); "Print" stays disabled while nothing is checked, as it would print nothing.

#include "report/ReportSelection.h"
#include "report/TPSelModel.h"
#include "ui/FormDialog.h"

#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kvt::ui {

class TPSel : public FormDialog {
public:
    static constexpr const char* kTextSection = "PRINT SEL";
    static constexpr const char* kStateSection = "PrintSel";
    static constexpr const char* kItemsList = "Psel.Items";

    explicit TPSel(TDMod& dataModule, QWidget* parent = nullptr);

    // The selection word "Print" stored (every bit until then, as "All" is checked on opening).
    uint32_t selection() const { return selection_; }
    const TPSelModel& model() const { return model_; }

private:
    void build();
    void textsRestored() override;
    void itemChanged(QListWidgetItem* item);
    void showChecks();
    void PrintBtnClick();

    TPSelModel model_;
    uint32_t selection_ = kAllSections;
    bool showing_ = false;
    QLabel* caption_ = nullptr;
    QListWidget* Psel = nullptr;
    QPushButton* PrintBtn = nullptr;
};

} // namespace kvt::ui
