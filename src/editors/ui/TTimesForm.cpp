/*
 * Lays out the time settings of zones, areas and outputs as three grids, with four single values
 * below the right-hand pair. Every control is fetched from one factory by a name put together from
 * a prefix and a zone number, area letter or output number, so these names must match the binding
 * rows. The constructor builds everything once; each activation then lets the editor run FormShow
 * before the base class's own step.
 */
#include "editors/ui/TTimesForm.h"

#include "editors/RecordLabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// Copies just the binding out of each editor row, giving the factory the plain table it takes. The
// result is kept in rows_ because the factory is given its address; rows_ is therefore declared,
// and so initialised, before factory_.
BindingTable plainRows()
{
    BindingTable rows;
    for (const auto& row : times_editor::bindings())
        rows.push_back(row.binding);
    return rows;
}

QLabel* plainLabel(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

constexpr int kZones = 16;
constexpr int kOutputs = 8;

} // namespace

TTimesForm::TTimesForm(const EditorContext& context, QWidget* parent)
    : FormEditorWindow(context.dataModule, times_editor::texts(), parent),
      editor_(context.panel, view(), context.login), rows_(plainRows()), factory_({&rows_}, times_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QHBoxLayout(body);
    layout->addWidget(zonesGroup(body), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(areasGroup(body));
    right->addWidget(outputsGroup(body));
    auto* singles = new QWidget(body);
    layOutGrid(*singles, factory_, {"MainsDel", "Holdoff", "SupVal", "SwVal"}, 2);
    right->addWidget(singles);
    layout->addLayout(right);
    buildFrame(editor_, body);
}

QGroupBox* TTimesForm::zonesGroup(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName("ZonesGrp");
    auto* grid = new QGridLayout(group);
    grid->addWidget(namedLabel("EntDelLab", group), 0, 0, 1, 4);
    constexpr int kPerColumn = kZones / 2;
    for (int z = 1; z <= kZones; ++z) {
        // Each half of the zones uses two grid columns, number then control. Zone 8 lands in row
        // 8, column 0; zone 9 gives column 2 * (8 / 8) = 2 and row 1 + 8 % 8 = 1.
        const int column = 2 * ((z - 1) / kPerColumn);
        const int row = 1 + (z - 1) % kPerColumn;
        grid->addWidget(plainLabel(QString::number(z), group), row, column);
        grid->addWidget(factory_.control("EntDel" + std::to_string(z), group), row, column + 1);
    }
    // Row 9, just below the eight zone rows, across all four columns.
    grid->addWidget(namedLabel("LabSec1", group), kPerColumn + 1, 0, 1, 4);
    return group;
}

QGroupBox* TTimesForm::areasGroup(QWidget* parent)
{
    // Each prefix serves twice: with "Lab" it names the row's heading, as in ExtDelLab, and with
    // an area letter it names a control.
    static const char* kRows[] = {"ExtDel", "TwoTrig", "OTL", "KBeep", "OBeep", "StyDel"};
    auto* group = new QGroupBox(parent);
    group->setObjectName("AreasGrp");
    auto* grid = new QGridLayout(group);
    for (size_t a = 0; a < 3; ++a)
        grid->addWidget(plainLabel(QString::fromStdString(areaLetter(a)), group), 0, 1 + static_cast<int>(a));
    int row = 1;
    for (const char* prefix : kRows) {
        grid->addWidget(namedLabel(std::string(prefix) + "Lab", group), row, 0);
        for (size_t a = 0; a < 3; ++a)
            grid->addWidget(factory_.control(prefix + areaLetter(a), group), row, 1 + static_cast<int>(a));
        ++row;
    }
    // After six rows starting at 1, row is 7, so this label sits under the three area columns and
    // leaves the heading column free.
    grid->addWidget(namedLabel("LabSec2", group), row, 1, 1, 3);
    return group;
}

QGroupBox* TTimesForm::outputsGroup(QWidget* parent)
{
    // Each pair holds a control prefix and the label for the foot of its column; kHeadings runs in
    // the same order and must be kept parallel.
    static const std::pair<const char*, const char*> kColumns[] = {
        {"OnDel", "LabSec3"}, {"Pulse", "PulseUnitLab"}, {"Reset", "LabSec4"}};
    static const char* kHeadings[] = {"OnDelLab", "PulseLab", "ResetLab"};
    auto* group = new QGroupBox(parent);
    group->setObjectName("OutputsGrp");
    auto* grid = new QGridLayout(group);
    for (int c = 0; c < 3; ++c) {
        grid->addWidget(namedLabel(kHeadings[c], group), 0, 1 + c);
        grid->addWidget(namedLabel(kColumns[c].second, group), kOutputs + 1, 1 + c);
    }
    for (int o = 1; o <= kOutputs; ++o) {
        grid->addWidget(plainLabel(QString::number(o), group), o, 0);
        // Output 3 with c = 1 asks for Pulse3 and puts it in row 3, column 2.
        for (int c = 0; c < 3; ++c)
            grid->addWidget(factory_.control(kColumns[c].first + std::to_string(o), group), o, 1 + c);
    }
    return group;
}

void TTimesForm::activate()
{
    editor_.FormShow();
    FormEditorWindow::activate();
}

} // namespace kvt::ui
