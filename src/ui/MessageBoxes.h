#pragma once
// Every question and message of the program goes through here: the system message box with its
// button types and the platform boxes alike, with captions and button texts in the current language.
// A test answers ahead with setNextAnswer, so that no box blocks it.

#include "locale/FormTexts.h"
#include "locale/MessageTable.h"
#include "util/UserMessage.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace kvt::ui {

struct ShownMessage {
    UserMessage message;
    std::vector<BoxButton> buttons;
    std::string details;
    BoxButton defaultButton = BoxButton::Ok; // the one Enter presses
};

class MessageBoxes {
public:
    // Shows the box modally and returns the button pressed (Cancel, or No, when closed otherwise).
    // `details` is shown open below the text (the fields a write would change), one per line.
    // Enter presses `defaultButton`, else the first button: a question before something that
    // cannot be undone names No.
    static BoxButton show(QWidget* parent, const UserMessage& message, const std::vector<BoxButton>& buttons,
                          const std::string& details = {}, std::optional<BoxButton> defaultButton = std::nullopt);
    static void inform(QWidget* parent, const UserMessage& message) { show(parent, message, {BoxButton::Ok}); }
    // The system message box of a type (its low four bits choose the buttons); an unknown type shows
    // "OOPS!!" / "Response Type" and returns nothing.
    static std::optional<BoxButton> systemBox(QWidget* parent, const UserMessage& message, unsigned type);

    // The shared message table gives the button captions.
    static void setMessageTable(const FormTexts& table);

    // ---- the seam for tests ----
    static void setNextAnswer(BoxButton answer);
    // Unanswered boxes take their first button instead of blocking, and every box is recorded.
    static void setTestMode(bool on);
    static const std::vector<ShownMessage>& shown();
    static void clearShown();

private:
    static QString buttonText(BoxButton button);
};

} // namespace kvt::ui
