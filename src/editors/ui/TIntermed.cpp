/*
 * Shows the category buttons and opens the editor behind the one clicked. A click passes the
 * button's name to openEditor, which runs the resident times window itself and gets the other
 * editors fresh from createEditor. Those editors share context_, and three of them also borrow the
 * one time-zone picker. The print and dial-help callbacks arrive through setters after
 * construction.
 */
#include "editors/ui/TIntermed.h"

#include "editors/EditorTexts.h"
#include "editors/ui/TDialForm.h"
#include "editors/ui/TKbdsConf.h"
#include "editors/ui/TMiscForm.h"
#include "editors/ui/TMsgs_Form.h"
#include "editors/ui/TNumbForm.h"
#include "editors/ui/TOutsConfig.h"
#include "editors/ui/TPartnForm.h"
#include "editors/ui/TRadioForm.h"
#include "editors/ui/TTZConfig.h"
#include "editors/ui/TTimeZones.h"
#include "editors/ui/TTimesForm.h"
#include "editors/ui/TUserConfig.h"
#include "editors/ui/TZoneForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The category buttons in the hub's order (two columns).
constexpr const char* kCategoryButtons[] = {"UserBtn",  "ZoneBtn",  "PartnBtn", "OutsBtn", "KbdBtn",
                                            "MsgBtn",   "TZoneBtn", "RadioBtn", "PendBtn", "TimesBtn",
                                            "PhoneBtn", "SceneBtn", "DialBtn",  "MiscBtn"};

} // namespace

TIntermed::TIntermed(TDMod& dataModule, PanelDefinition& panel, const OperatorLogin& login,
                     std::function<void()> siteDetailsModified, QWidget* parent)
    : EditorWindow(dataModule, editor_hub::texts(), parent), context_{dataModule, panel, login},
      siteDetailsModified_(std::move(siteDetailsModified))
{
    // Windows of their own, not children: the hub's texts are collected and restored from its
    // children, and these two have their own sections.
    picker_ = std::make_unique<TTimeZones>(context_, nullptr);
    times_ = std::make_unique<TTimesForm>(context_, nullptr);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Half the button count, 7 for 14 names, so the grid fills downwards: index 9 (TimesBtn) goes
    // to row 2, column 1. Keep the count even, as a fifteenth name would land alone in a third
    // column.
    constexpr int kRows = static_cast<int>(std::size(kCategoryButtons)) / 2;
    for (int i = 0; i < static_cast<int>(std::size(kCategoryButtons)); ++i) {
        QPushButton* b = button(kCategoryButtons[i], this);
        b->setMinimumWidth(170);
        grid->addWidget(b, i % kRows, i / kRows);
        const std::string name = kCategoryButtons[i];
        connect(b, &QPushButton::clicked, this, [this, name] { openEditor(name); });
    }
    layout->addLayout(grid);
    auto* bottom = new QHBoxLayout;
    QPushButton* print = button("PrintBtn", this);
    QPushButton* done = button("DoneBtn", this);
    done->setDefault(true);
    bottom->addWidget(print);
    bottom->addStretch();
    bottom->addWidget(done);
    layout->addLayout(bottom);
    // The callback is looked up at click time, so one set after construction is found; calling an
    // empty std::function would throw.
    connect(print, &QPushButton::clicked, this, [this] {
        if (printReport_)
            printReport_(this);
    });
    connect(done, &QPushButton::clicked, this, [this] { accept(); });
    finishTexts();
}

// Defined here, where TTimeZones and TTimesForm are complete types: the header only declares them,
// and unique_ptr needs the full type to delete its object.
TIntermed::~TIntermed() = default;

// TimesBtn and unknown names give null. The editor has the hub as parent but belongs to the
// returned pointer, which must be released before the hub is destroyed, or both would delete it.
std::unique_ptr<QDialog> TIntermed::createEditor(const std::string& name)
{
    if (name == "UserBtn")
        return std::make_unique<TUserConfig>(context_, *picker_, this);
    if (name == "ZoneBtn")
        return std::make_unique<TZoneForm>(context_, this);
    if (name == "PartnBtn")
        return std::make_unique<TPartnForm>(context_, *picker_, this);
    if (name == "OutsBtn")
        return std::make_unique<TOutsConfig>(context_, *picker_, this);
    if (name == "KbdBtn")
        return std::make_unique<TKbdsConf>(context_, this);
    if (name == "MsgBtn")
        return std::make_unique<TMsgs_Form>(context_, this);
    if (name == "TZoneBtn")
        return std::make_unique<TTZConfig>(context_, this);
    if (name == "RadioBtn")
        return std::make_unique<TRadioForm>(context_, this);
    if (name == "PendBtn")
        return std::make_unique<TPendForm>(context_, this);
    if (name == "PhoneBtn")
        return std::make_unique<TNumbForm>(context_, this);
    if (name == "SceneBtn")
        return std::make_unique<TScenForm>(context_, this);
    if (name == "DialBtn")
        return std::make_unique<TDialForm>(context_, this);
    if (name == "MiscBtn")
        return std::make_unique<TMiscForm>(context_, siteDetailsModified_, this);
    return nullptr;
}

void TIntermed::openEditor(const std::string& name)
{
    if (name == "TimesBtn") {
        times_->exec();
        return;
    }
    // The wait cursor covers construction only; it is restored before the editor runs, or it would
    // stay on during the modal dialog.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<QDialog> editor = createEditor(name);
    QApplication::restoreOverrideCursor();
    // The time-zone editor is started through EditTimeZone with 1 instead of exec. dynamic_cast on
    // a null editor gives null, so an unknown name passes both tests and nothing opens.
    if (auto* timeZones = dynamic_cast<TTZConfig*>(editor.get()))
        timeZones->EditTimeZone(1);
    else if (editor)
        editor->exec();
}

void TIntermed::activate()
{
    view().setWindowCaption(view().caption("Form"));
    // setPrintReport only stores its argument, so the button's state is worked out here, from the
    // operator's right and the callback together.
    findChild<QPushButton*>("PrintBtn")
        ->setEnabled(context_.login.has(Right::PrintConfiguration) && static_cast<bool>(printReport_));
}

} // namespace kvt::ui
