/*
 * Builds the keypad window as two outer tabs, the keypad's own settings and an area page that
 * holds a second tab book with the Arm and Stay boxes. The keypad controls come from the core's
 * binding table, while the area boxes come from a small table built here. One factory_ serves both
 * tables, so the two kinds of control are made the same way.
 */
#include "editors/ui/TKbdsConf.h"

#include "editors/RecordLabel.h"
#include "editors/ui/AreaDetailsPages.h"
#include "model/AreaRecord.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The two boxes of each area page (their bit follows the displayed keypad in the core).
BindingTable areaBoxRows()
{
    // Two rows per area, Arm before Stay, six in all. The control names come from the area's
    // letter and have to match those asked for on the area pages.
    BindingTable rows;
    for (size_t area = 0; area < 3; ++area) {
        const std::string letter = areaLetter(area);
        rows.push_back(bind::maskBit(keypad_editor::armBox(letter), AreaRecord::ArmKeyKeypads, 0));
        rows.push_back(bind::maskBit(keypad_editor::stayBox(letter), AreaRecord::StayKeyKeypads, 0));
    }
    return rows;
}

} // namespace

// factory_ is given the address of areaBoxes_, so areaBoxes_ must stay declared before factory_ in
// the class: members are initialised in declaration order, whatever the order written here.
TKbdsConf::TKbdsConf(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, keypad_editor::texts(), parent),
      editor_(context.panel, view(), context.login), areaBoxes_(areaBoxRows()),
      factory_({&keypad_editor::bindings(), &areaBoxes_}, keypad_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QTabWidget* tabs = notebook("KbdNotes", body);
    basicPage(*addPage(*tabs, "BasicPage"));
    QWidget* areaPage = addPage(*tabs, "AreaPage");
    auto* areaLayout = new QVBoxLayout(areaPage);
    auto* inner = new QTabWidget(areaPage);
    inner->setObjectName("AreaTabs");
    // The shared helper builds the area pages and gets two callbacks: one names the cells for an
    // area's letter, the other adds a page through this window's addPage.
    areaDetailsNotebook(
        *inner, factory_,
        [](const std::string& letter) {
            return std::vector<Cell>{keypad_editor::armBox(letter), keypad_editor::stayBox(letter)};
        },
        [this](QTabWidget& t, const std::string& name) { return addPage(t, name); });
    areaLayout->addWidget(inner);
    layout->addWidget(tabs);
    buildFrame(editor_, factory_, body);
}

void TKbdsConf::basicPage(QWidget& page)
{
    auto* layout = new QHBoxLayout(&page);
    layout->addWidget(groupOf("KeysGrp", &page, factory_,
                              {"KbdPartnA", "KbdPartnB", "KbdPartnC", "KbdSet", "KbdMon", "KbdCtrl", "KbdExcl",
                               "KbdKPan", "KbdDelPan", "Kbd13", "Kbd46", "Kbd79"}));
    layout->addWidget(groupOf("BeepsGrp", &page, factory_,
                              {"AlmSet", "AlmMon", "Alm24Hr", "DayMode", "AExit", "SExit", "Entry", "SwtchBeep",
                               "KbdKBeep", "KbdZTamp", "KbdSTamp", "PenPan", "KbdPan", "KbdFire", "KbdMedi", "KbdFlt"},
                              2));
    auto* leds = new QWidget(&page);
    layOutGrid(*leds, factory_, {"KbdLeds"});
    layout->addWidget(leds);
}

} // namespace kvt::ui
