// The real message box, not the seam: what Enter presses, and the lines shown open below the text.

#include "DialogTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace kvt::test {
namespace {

// Test mode is a static switch that the window tests' main turns on. Each test here runs with it
// off, and the destructor turns it on again; without that, later tests in the same program would
// open real boxes and wait for an answer.
class RealMessageBox : public DialogTest {
protected:
    RealMessageBox() { ui::MessageBoxes::setTestMode(false); }
    ~RealMessageBox() override { ui::MessageBoxes::setTestMode(true); }

    // Shows the box and, once it is up, lets `whileShown` look at it and then presses Enter.
    static BoxButton showAndPressEnter(const std::vector<BoxButton>& buttons, std::optional<BoxButton> byDefault,
                                       const std::string& details, std::function<void(QWidget&)> whileShown = {})
    {
        // Queued before show(), which does not return until the box is answered; the zero timer
        // fires inside the box's own event loop, when the box is already the active modal widget.
        QTimer::singleShot(0, [whileShown] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            if (whileShown)
                whileShown(*box);
            // The key goes to the box and not to a button, so the box's own default decides the
            // answer.
            QTest::keyClick(box, Qt::Key_Return);
        });
        return ui::MessageBoxes::show(nullptr,
                                      {"Checking....", "Do you really want to DELETE the file?", MessageIcon::Question},
                                      buttons, details, byDefault);
    }
};

TEST_F(RealMessageBox, EnterPressesTheNamedDefaultElseTheFirstButton)
{
    const struct {
        std::vector<BoxButton> buttons;
        std::optional<BoxButton> byDefault;
        BoxButton pressed;
    } cases[] = {
        {{BoxButton::Yes, BoxButton::No}, BoxButton::No, BoxButton::No},
        {{BoxButton::Yes, BoxButton::No, BoxButton::Cancel}, BoxButton::No, BoxButton::No},
        {{BoxButton::Yes, BoxButton::No, BoxButton::Cancel}, std::nullopt, BoxButton::Yes},
    };
    // No stands second wherever it is the default, so a box that ignored byDefault would answer
    // Yes and fail.
    for (const auto& c : cases)
        EXPECT_EQ(showAndPressEnter(c.buttons, c.byDefault, {}), c.pressed) << c.buttons.size();
}

TEST_F(RealMessageBox, DetailsAreShownOpenBelowTheText)
{
    QString shownLines;
    bool visible = false;
    showAndPressEnter({BoxButton::Yes, BoxButton::No}, BoxButton::No, "Zone 1, Entry Delay: 20 -> 45\nLocation",
                      [&](QWidget& box) {
                          auto* lines = box.findChild<QPlainTextEdit*>("DetailsText");
                          // A failed assertion leaves just this lambda: Enter is still pressed,
                          // the box closes, and visible stays false.
                          ASSERT_NE(lines, nullptr);
                          visible = lines->isVisible();
                          shownLines = lines->toPlainText();
                      });
    EXPECT_TRUE(visible);
    EXPECT_EQ(shownLines, "Zone 1, Entry Delay: 20 -> 45\nLocation");
}

} // namespace
} // namespace kvt::test
