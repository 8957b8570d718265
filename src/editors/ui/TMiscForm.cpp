/*
 * Builds the miscellaneous window from three tabs: panel options, PA message groups and the site
 * notes. The first two get their controls from factory_ and its binding table. The notes memo is a
 * plain widget made by hand and known by its object name.
 */
#include "editors/ui/TMiscForm.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {

// The callback is moved on into editor_, so the window keeps no copy and the parameter is empty in
// the constructor body.
TMiscForm::TMiscForm(const EditorContext& context, std::function<void()> siteDetailsModified, QWidget* parent)
    : FormEditorWindow(context.dataModule, misc_editor::texts(), parent),
      editor_(context.panel, view(), context.login, std::move(siteDetailsModified)),
      factory_({&misc_editor::bindings()}, misc_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QTabWidget* tabs = notebook("MiscTab", body);
    basicPage(*addPage(*tabs, "BasicPage"));
    paPage(*addPage(*tabs, "PaPage"));
    notesPage(*addPage(*tabs, "NotesPage"));
    layout->addWidget(tabs);
    buildFrame(editor_, body);
}

void TMiscForm::basicPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* groups = new QWidget(&page);
    layOutGrid(*groups, factory_,
               {"MainsIg", "Out1Grp", "Out2Grp", "Leds", "TampGrp", "InstAcx", "LockGrp", "ShareGrp", "EOLGrp",
                "KEOLGrp", "Key1Grp", "Key2Grp", "GrpOUpd"},
               4);
    layout->addWidget(groups);
    auto* numbers = new QWidget(&page);
    layOutGrid(*numbers, factory_, {"ZScan", "Duress", "SupVal", "SwVal"}, 2);
    layout->addWidget(numbers);
    layout->addStretch(1);
}

void TMiscForm::paPage(QWidget& page)
{
    static const char* kNumbers[] = {"MainsNumb",  "BattNumb", "TampNumb", "ZTampNumb",
                                     "PenPanNumb", "PanNumb",  "FireNumb", "MediNumb"};
    // The group names are numbered from 3, so the position in kNumbers decides the pairing:
    // MainsNumb at index 0 goes with PaGrp3 and MediNumb at index 7 with PaGrp10. Inserting or
    // reordering an entry shifts the groups after it.
    constexpr int kFirstGroup = 3;
    auto* grid = new QWidget(&page);
    std::vector<Cell> groups;
    for (size_t g = 0; g < std::size(kNumbers); ++g)
        groups.emplace_back(
            paGroup("PaGrp" + std::to_string(kFirstGroup + static_cast<int>(g)), kNumbers[g], grid, factory_));
    layOutGrid(*grid, factory_, groups, 2);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(grid);
}

void TMiscForm::notesPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* memo = new QPlainTextEdit(&page);
    // QString reads data() up to a null character, so kMemo must refer to null-terminated text.
    memo->setObjectName(QString(misc_editor::kMemo.data()));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the notes.
    memo->setTabChangesFocus(true);
    layout->addWidget(memo);
}

} // namespace kvt::ui
