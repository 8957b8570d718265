#pragma once
// One command of the main window: its button and menu item (either may be absent), the right and
// the connection command that enable it, and what it does.

#include "protocol/ConnectionCommands.h"
#include "shell/LoginCommands.h"

#include <functional>
#include <utility>

class QAction;
class QWidget;

namespace kvt::app {

// What the operator's rights enable at login, with the site history, whose rule is its own.
struct CommandRights : LoginCommands {
    bool history = false;     // Configuration > History
    bool synchronise = false; // File > Synchronise: a company database, and a right to see sites
};

struct MainCommand {
    MainCommand(QWidget* control, QAction* item, bool CommandRights::*right, bool ConnectionCommands::*link,
                std::function<void()> handler, bool atLoginPrompt = false)
        : control(control), item(item), right(right), link(link), handler(std::move(handler)),
          atLoginPrompt(atLoginPrompt)
    {
    }

    QWidget* control;               // a button, or a site-details field
    QAction* item;                  // a menu item, or a menu's own action
    bool CommandRights::*right;     // null: every operator
    bool ConnectionCommands::*link; // null: whatever the link's state
    std::function<void()> handler;  // null: a field or a menu
    bool atLoginPrompt;             // usable before anyone logs in

    // Before login (`rights` null) only what is usable at the prompt; then by both rules.
    bool enabled(const CommandRights* rights, const ConnectionCommands& connection) const
    {
        if (rights == nullptr)
            return atLoginPrompt;
        return (right == nullptr || rights->*right) && (link == nullptr || connection.*link);
    }
};

} // namespace kvt::app
