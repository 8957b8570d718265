#pragma once
// The editors' core sees a window through this: every control found by its objectName under the
// window, its value set and read by the kind of widget it is (entry fields, check boxes, radio
// groups, check lists, labels, notebook pages). One class serves every editor window.

#include "editors/EditorView.h"

#include <map>
#include <string>

class QTabWidget;
class QWidget;

namespace kvt {
class FormTexts;
}

namespace kvt::ui {

class QtEditorView : public EditorView {
public:
    // The line a read-only window shows above its controls.
    static constexpr const char* kReadOnlyLine = "ReadOnlyLab";

    explicit QtEditorView(QWidget& window) : window_(window) {}

    // Hidden lists that are no widget ("XList") come from the window's texts.
    void setTexts(const FormTexts* texts) { texts_ = texts; }
    // A notebook page, addressed by the name of the hidden label that carries its caption.
    void addPage(const std::string& name, QTabWidget& notebook, QWidget& page);
    // Shows each page's caption on its tab (after the texts were restored).
    void showPageCaptions();

    QWidget* find(std::string_view control) const;

    std::string text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view value) override;
    int64_t value(std::string_view control) const override;
    void setValue(std::string_view control, int64_t value) override;
    bool checked(std::string_view control) const override;
    void setChecked(std::string_view control, bool checked) override;
    bool itemChecked(std::string_view control, size_t item) const override;
    void setItemChecked(std::string_view control, size_t item, bool checked) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setReadOnly(bool readOnly) override;
    void setVisible(std::string_view control, bool visible) override;
    void setMinimum(std::string_view control, int64_t minimum) override;
    void setFocus(std::string_view control) override;
    void setCurrentPage(std::string_view notebook, std::string_view page) override;
    std::string caption(std::string_view control) const override;
    void setCaption(std::string_view control, std::string_view caption) override;
    void setWindowCaption(std::string_view caption) override;
    std::vector<std::string> items(std::string_view control) const override;
    void setItems(std::string_view control, const std::vector<std::string>& items) override;

private:
    struct Page {
        QTabWidget* notebook;
        QWidget* page;
    };
    const Page* page(std::string_view name) const;

    QWidget& window_;
    const FormTexts* texts_ = nullptr;
    std::map<std::string, Page, std::less<>> pages_;
};

} // namespace kvt::ui
