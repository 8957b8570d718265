/*
 * Fills a notebook with one page for each of three areas, each a label above a grid of controls.
 * The caller's addPage creates and registers the page, while controls(letter) supplies its cells,
 * so outputs and keypads can share the layout.
 */
#include "editors/ui/AreaDetailsPages.h"

#include "editors/AreaSidePages.h"
#include "editors/RecordLabel.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {

QWidget* areaDetailsNotebook(QTabWidget& inner, const ControlFactory& factory, const AreaPageControls& controls,
                             const std::function<QWidget*(QTabWidget&, const std::string&)>& addPage)
{
    for (size_t area = 0; area < 3; ++area) {
        const std::string letter = areaLetter(area);
        QWidget* page = addPage(inner, "Page" + letter);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(namedLabel(AreaSidePages::pageLabel(letter), page));
        auto* grid = new QWidget(page);
        layOutGrid(*grid, factory, controls(letter));
        layout->addWidget(grid, 1);
    }
    return &inner;
}

} // namespace kvt::ui
