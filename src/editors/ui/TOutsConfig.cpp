/*
 * Builds the output window from three tabs: basic settings, on and off messages, and an area page
 * with a tab book of its own. Most controls are made by factory_ from two binding tables, the
 * core's and the area lists built here. The two time-zone buttons lie outside those tables: a
 * click passes one of editor_'s masks to the picker, which the window borrows from its creator.
 */
#include "editors/ui/TOutsConfig.h"

#include "editors/AreaEditor.h"
#include "editors/RecordLabel.h"
#include "editors/ui/AreaDetailsPages.h"
#include "editors/ui/TTimeZones.h"
#include "model/AreaRecord.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// The check lists of the Area Details pages (their rows follow the displayed output in the core).
BindingTable areaListRows()
{
    // One check list per area, each named from the area's letter; the area pages ask for the same
    // names through output_editor::areaChecks.
    BindingTable rows;
    for (size_t area = 0; area < 3; ++area)
        rows.push_back(bind::checkList(output_editor::areaChecks(areaLetter(area)), AreaRecord::OutputControl, 0));
    rows.front().items = area_editor::outputFunctionItems();
    return rows;
}

} // namespace

// areaLists_ has to be declared before factory_, which is given its address. picker_ is a
// reference, so the picker must outlive this window.
TOutsConfig::TOutsConfig(const EditorContext& context, TTimeZones& picker, QWidget* parent)
    : RecordEditorWindow(context.dataModule, output_editor::texts(), parent),
      editor_(context.panel, view(), context.login), areaLists_(areaListRows()),
      factory_({&output_editor::bindings(), &areaLists_}, output_editor::texts()), picker_(picker)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QTabWidget* tabs = notebook("OutNotes", body);
    basicPage(*addPage(*tabs, "BasicPage"));
    paPage(*addPage(*tabs, "PaPage"));
    QWidget* areaPage = addPage(*tabs, "AreaPage");
    auto* areaLayout = new QVBoxLayout(areaPage);
    auto* inner = new QTabWidget(areaPage);
    inner->setObjectName("AreaTabs");
    // The helper calls the first lambda for the cells of an area, here a single check list, and
    // the second to add a page through this window.
    areaDetailsNotebook(
        *inner, factory_,
        [](const std::string& letter) { return std::vector<Cell>{output_editor::areaChecks(letter)}; },
        [this](QTabWidget& t, const std::string& name) { return addPage(t, name); });
    areaLayout->addWidget(inner);
    layout->addWidget(tabs);
    buildFrame(editor_, factory_, body);
}

void TOutsConfig::basicPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* times = new QWidget(&page);
    layOutGrid(*times, factory_, {"OutDelay", "OutPulse", "OutReset", "SMsg"}, 2);
    layout->addWidget(times);
    // Made by hand, not by factory_, because each needs a click handler; layOutGrid takes ready
    // widgets as cells as well as control names.
    QPushButton* allowed = button("OutputTZ1Btn", &page);
    QPushButton* automatic = button("OutputTZ2Btn", &page);
    auto* buttons = new QWidget(&page);
    layOutGrid(*buttons, factory_, {allowed, automatic}, 2);
    layout->addWidget(buttons);
    auto* boxes = new QWidget(&page);
    layOutGrid(*boxes, factory_,
               {"OutputInvert", "OutputFlash",  "OutputOneShot", "OutputRetrig", "OutputDTMF",  "OutputKbd",
                "OutputDFlash", "Hr24Fl",       "OutputKbdPan",  "KbdFire",      "KbdMedi",     "OutputDuress",
                "KTamp",        "OutputPenPan", "Hour24",        "Fire24",       "OutputZTamp", "OutputPanTamp",
                "OutputMains",  "OutputBatt",   "OutputLineF",   "CallFail",     "Blink",       "ChkAct24"},
               3);
    layout->addWidget(boxes);
    // The mask is fetched inside the handler, at click time, and not when the page is built. The
    // indexes follow the buttons: OutputTZ1Btn uses mask 0 and OutputTZ2Btn mask 1, so swapping
    // them would edit the wrong mask.
    connect(allowed, &QPushButton::clicked, this, [this] { picker_.PickTimeZones(editor_.privateMask(0)); });
    connect(automatic, &QPushButton::clicked, this, [this] { picker_.PickTimeZones(editor_.privateMask(1)); });
}

// Each PA group is paired with its number control by name: OnMsgGrp with OnNumb, OffMsgGrp with
// OffNumb.
void TOutsConfig::paPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(paGroup("OnMsgGrp", "OnNumb", &page, factory_));
    layout->addWidget(paGroup("OffMsgGrp", "OffNumb", &page, factory_));
    layout->addStretch(1);
}

} // namespace kvt::ui
