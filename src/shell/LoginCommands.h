#pragma once
// The main window's commands and fields that the operator's rights enable at login (the connection
// commands follow the link and live in protocol/ConnectionCommands.h).

#include "logins/OperatorLogin.h"

namespace kvt {

struct LoginCommands {
    bool load = false;         // Configuration > Load, LoadBtn, ConfigBtn
    bool edit = false;         // ConfigBtn
    bool newSite = false;      // Configuration > New, NewBtn
    bool save = false;         // Configuration > Save, SaveBtn
    bool deleteConfig = false; // Configuration > Delete (hidden item)
    bool print = false;        // Configuration > Print, PrinBtn
    bool importConfig = false; // Configuration > Import
    bool exportConfig = false; // Configuration > Export (hidden item)
    bool printerSetup = false;
    bool eventsLoad = false;   // Events > Load, EvLoadBtn
    bool eventsDelete = false; // Events > Delete (hidden item)
    bool eventsImport = false; // Events > Import (hidden item)
    bool changeHeadings = false;
    bool passwordsCreateEdit = false; // Passwords > Create New, Edit Existing
    bool communicationsMenu = false;
    bool location = false;     // Location
    bool phone = false;        // PhNumb
    bool securityCode = false; // SecCode
    bool connection = false;   // DialBtn, HangBtn, when a link mode is set

    friend bool operator==(const LoginCommands&, const LoginCommands&) = default;
};

// What `login`'s rights enable; where rights are joined by "or" any one suffices.
LoginCommands loginCommands(const OperatorLogin& login);

} // namespace kvt
