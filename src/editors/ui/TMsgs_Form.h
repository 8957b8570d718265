#pragma once
// The messages window: for each of the 50 PA messages, the table of the settings that use it.
// It edits nothing; OK and Cancel only close it.

#include "editors/MessageUsage.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/EditorWindow.h"

class QTableWidget;

namespace kvt::ui {

class TMsgs_Form : public EditorWindow {
public:
    TMsgs_Form(const EditorContext& context, QWidget* parent);

    const QTableWidget& table() const { return *table_; }

protected:
    void activate() override;

private:
    void fillTable();

    MessageWindow window_;
    QTableWidget* table_ = nullptr;
};

} // namespace kvt::ui
