#pragma once
// A site at factory defaults and an operator who may or may not change the configuration.

#include "logins/OperatorLogin.h"
#include "model/PanelDefinition.h"

namespace kvt::test {

inline OperatorLogin operatorWith(bool changeConfiguration)
{
    OperatorLogin login;
    login.name = "tech";
    login.Rights[indexOf(Right::ChangeConfiguration)] = changeConfiguration ? 1 : 0;
    return login;
}

struct FactorySite {
    FactorySite() { panel.SetAllDefaults(true); }
    PanelDefinition panel;
};

} // namespace kvt::test
