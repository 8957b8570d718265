/*
 * Creates the help button with a copy of the callback in its click handler. The window is the
 * connection's context, so the handler goes when the window does.
 */
#include "editors/ui/DialHelpButton.h"

#include "editors/ui/EditorWindow.h"

#include <QPushButton>

namespace kvt::ui {

QPushButton* dialHelpButton(EditorWindow& window, QWidget* parent, const std::function<void(QWidget*)>& dialHelp)
{
    auto* help = new QPushButton(parent);
    help->setObjectName("btnHelp");
    help->setAutoDefault(false);
    help->setEnabled(static_cast<bool>(dialHelp));
    QObject::connect(help, &QPushButton::clicked, &window, [&window, dialHelp] {
        if (dialHelp)
            dialHelp(&window);
    });
    return help;
}

} // namespace kvt::ui
