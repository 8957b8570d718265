/*
 * Fills a three-page notebook with the controls of one zone, all made by a single factory from the
 * zone bindings. The constructor adds the pages in tab order, passes the body to buildFrame and
 * then links the source radio group to the editor. From then on a click there goes straight to
 * ZoneSourceClick, which takes no argument, so the clicked index is dropped.
 */
#include "editors/ui/TZoneForm.h"

#include "editors/ui/RadioGroup.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {

TZoneForm::TZoneForm(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, zone_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&zone_editor::bindings()}, zone_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    // Without margins the notebook reaches the edges of the body.
    layout->setContentsMargins(0, 0, 0, 0);
    QTabWidget* tabs = notebook(std::string(zone_editor::kNotebook), body);
    basicPage(*addPage(*tabs, std::string(zone_editor::kBasicPage)));
    paPage(*addPage(*tabs, std::string(zone_editor::kPaPage)));
    diallerPage(*addPage(*tabs, std::string(zone_editor::kDiallerPage)));
    layout->addWidget(tabs);
    buildFrame(editor_, factory_, body);

    // Looked up after buildFrame so that the group is among this window's descendants. QString
    // reads data() up to a null character, so kSource must be null-terminated.
    findChild<RadioGroup*>(QString(zone_editor::kSource.data()))->onClicked([this](int) { editor_.ZoneSourceClick(); });
}

QWidget* TZoneForm::basicPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* top = new QWidget(&page);
    layOutGrid(*top, factory_, {"SrceGrp", "AreaGrp", "ZoneEntDel", "ZoneVibSense"}, 2);
    layout->addWidget(top);
    auto* boxes = new QWidget(&page);
    // Seventeen boxes in three columns take six rows, the last holding two; the order of names is
    // the order on screen.
    layOutGrid(*boxes, factory_,
               {"ChkZEol", "ZoneMoni", "ZoneIsolate", "ZoneAutoExcl", "ZoneHandover", "ZoneTwoTrig", "Zone24Hr",
                "Zn24HrFire", "Zn24HrAuto", "ZoneDay", "ZonePermDay", "ZoneLockout", "ZoneAccDoor", "ZoneREX",
                "ZoneSwatch", "ZnIgnSeal", "ChkSoak"},
               3);
    layout->addWidget(boxes);
    return &page;
}

QWidget* TZoneForm::paPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(paGroup("ActiveMsgGrp", "OnNumb", &page, factory_));
    layout->addStretch(1);
    return &page;
}

QWidget* TZoneForm::diallerPage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    auto* top = new QWidget(&page);
    layOutGrid(*top, factory_, {"ZoneMulti", "VMsg"}, 2);
    layout->addWidget(top);
    // Made before the grid call because the three groups are created as its arguments and take
    // this widget as their parent.
    auto* groups = new QWidget(&page);
    layOutGrid(*groups, factory_,
               {groupOf("SceneGrp", groups, factory_, {"Alm", "Excl", "Tamp"}),
                groupOf("CidGrp", groups, factory_, {"ACode", "TCode"}),
                groupOf("FourTwoGrp", groups, factory_, {"ActS", "ActR", "ExclS", "ExclR"})},
               3);
    layout->addWidget(groups);
    layout->addStretch(1);
    return &page;
}

} // namespace kvt::ui
