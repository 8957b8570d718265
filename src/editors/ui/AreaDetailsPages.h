#pragma once
// The "Area Details" notebook of the outputs and keypads editors: pages A, B and C, each with its
// label (`PALab`, ...) above the controls that show the area record's bytes for the displayed
// output or keypad.

#include "editors/ui/ControlFactory.h"

#include <functional>
#include <string>

class QTabWidget;

namespace kvt::ui {

class EditorWindow;

// `controls(letter)` names the page's bound controls; the pages are registered as PageA to PageC.
using AreaPageControls = std::function<std::vector<Cell>(const std::string& letter)>;
QWidget* areaDetailsNotebook(QTabWidget& inner, const ControlFactory& factory, const AreaPageControls& controls,
                             const std::function<QWidget*(QTabWidget&, const std::string&)>& addPage);

} // namespace kvt::ui
