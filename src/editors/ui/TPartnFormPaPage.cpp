// The areas editor's "PA Messages" page: six message groups, entry to door open too long.
#include "editors/ui/TPartnForm.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace kvt::ui {

void TPartnForm::paPage(QWidget& page)
{
    static const char* kNumbers[] = {"EntNumb", "ExtNumb", "ArmNumb", "MonNumb", "DisNumb", "OtlNumb"};
    std::vector<Cell> groups;
    auto* grid = new QWidget(&page);
    for (size_t g = 0; g < std::size(kNumbers); ++g)
        groups.emplace_back(paGroup("PaGrp" + std::to_string(g + 1), kNumbers[g], grid, factory_));
    layOutGrid(*grid, factory_, groups, 2);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(grid);
}

} // namespace kvt::ui
