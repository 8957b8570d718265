// The dialler editor's "Scenes" page: the scene each reported event calls.
#include "editors/ui/TDialForm.h"

#include "model/DialRecord.h"

#include <QVBoxLayout>

namespace kvt::ui {

void TDialForm::scenesPage(QWidget& page)
{
    std::vector<Cell> scenes;
    for (const ControlBinding& b : dial_editor::bindings())
        if (b.field == &DialRecord::EventScenes)
            scenes.emplace_back(b.control);
    auto* layout = new QVBoxLayout(&page);
    auto* grid = new QWidget(&page);
    layOutGrid(*grid, factory_, scenes, 3);
    layout->addWidget(grid);
    layout->addStretch(1);
}

} // namespace kvt::ui
