#pragma once
// What every editor window works on: the data module (texts, positions), the one site's stores
// (edited in place) and the operator whose rights decide whether anything is stored.

#include "logins/OperatorLogin.h"
#include "model/PanelDefinition.h"
#include "ui/TDMod.h"

#include <functional>

class QWidget;

namespace kvt::ui {

struct EditorContext {
    TDMod& dataModule;
    PanelDefinition& panel;
    const OperatorLogin& login;
    // Shows the dial-string help window modally over the given window; none: the "?" buttons
    // are disabled.
    std::function<void(QWidget*)> dialHelp = {};
};

} // namespace kvt::ui
