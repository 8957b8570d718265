// The dial-progress dialog fed by the dialler's reports: each stage shows, the countdown keeps
// one line, the call closes it, a failure stays on screen with the link's reason, and closing it
// while dialling cancels the dial.

#include "support/DialogTest.h"

#include "link/LinkTexts.h"
#include "link/ui/TDialProgress.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kvt::test {
namespace {

// Reports for one number with a limit of three attempts, so two of them differ only in stage and
// attempt. failed() and waiting() start from this and add the one field their stage needs.
DialProgress report(DialStage stage, int32_t attempt = 1)
{
    DialProgress p;
    p.stage = stage;
    p.number = "5551234";
    p.attempt = attempt;
    p.maxAttempts = 3;
    return p;
}

DialProgress failed(DialOutcome outcome)
{
    DialProgress p = report(DialStage::Failed);
    p.outcome = outcome;
    return p;
}

DialProgress waiting(int32_t seconds)
{
    DialProgress p = report(DialStage::WaitingToRedial);
    p.secondsToRedial = seconds;
    return p;
}

class DialProgressDialog : public DialogTest {
protected:
    static QString status(const ui::TDialProgress& dialog) { return child<QLabel>(dialog, "Status").text(); }
    static int logLines(const ui::TDialProgress& dialog) { return child<QListWidget>(dialog, "ProgressLog").count(); }

    int cancels = 0;
    // The callback stands in for the dialler: it counts the cancel and at once reports Cancelled
    // to the same dialog, while that dialog is still handling the click or key. The dialog must
    // cope with showProgress() being called from inside its own cancel handling.
    ui::TDialProgress dialog{dataModule, "Dial Progress", [this] {
                                 ++cancels;
                                 dialog.showProgress(failed(DialOutcome::Cancelled));
                             }};
};

TEST_F(DialProgressDialog, ShowsEachStageAndClosesWhenConnected)
{
    dialog.showProgress(report(DialStage::Dialling));
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Dial Progress");
    EXPECT_EQ(child<QLabel>(dialog, "Number").text(), "5551234");
    EXPECT_EQ(status(dialog).toStdString(), describeDialProgress(report(DialStage::Dialling)));

    dialog.showProgress(waiting(5));
    dialog.showProgress(waiting(4));
    dialog.showProgress(waiting(3));
    // Four reports so far, but two lines: one for Dialling and one that waiting(5), waiting(4) and
    // waiting(3) share.
    EXPECT_EQ(logLines(dialog), 2); // the countdown keeps one line
    dialog.showProgress(report(DialStage::Dialling, 2));
    dialog.showProgress(report(DialStage::Connected, 2));

    // Dialling, the shared countdown line, Dialling on attempt 2 and Connected make four.
    EXPECT_EQ(logLines(dialog), 4);
    EXPECT_TRUE(dialog.connected());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // Closing on a connection must not take the cancel path, which would hang up the call just
    // made.
    EXPECT_EQ(cancels, 0);
}

TEST_F(DialProgressDialog, AFailureStaysOnScreenWithTheLinksReason)
{
    const struct {
        DialOutcome outcome;
        std::string text;
    } cases[] = {
        {DialOutcome::ModemNotAnswering, LinkTexts{}.modemNotAnswering},
        {DialOutcome::DeviceLost, LinkTexts{}.deviceLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a new dialog, because the one before it has already finished. Cancel does
        // nothing here, since the failure comes from the link.
        ui::TDialProgress progress(dataModule, "Dial Progress", [] {});
        progress.showProgress(report(DialStage::Dialling));
        showActive(progress);
        progress.showProgress(failed(c.outcome));

        EXPECT_TRUE(progress.isVisible());
        // A search and not a comparison, so the status may carry other words around the reason.
        EXPECT_NE(status(progress).toStdString().find(c.text), std::string::npos) << status(progress).toStdString();
        EXPECT_TRUE(progress.finished());
        EXPECT_FALSE(progress.connected());
        // A child widget is also invisible when its window is, so this says something about the
        // button only because the dialog was found visible above.
        EXPECT_FALSE(child<QPushButton>(progress, "CancelBtn").isVisible());
        QTest::mouseClick(&child<QPushButton>(progress, "CloseBtn"), Qt::LeftButton);
        EXPECT_FALSE(progress.isVisible());
    }
}

TEST_F(DialProgressDialog, CancelWhileDiallingCancelsTheDialOnce)
{
    dialog.showProgress(report(DialStage::Dialling));
    showActive(dialog);
    QTest::mouseClick(&child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);

    EXPECT_EQ(cancels, 1);
    // The Cancelled report is a Failed stage too, yet the dialog closes instead of staying open as
    // it does for the other failures.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.connected());
}

TEST_F(DialProgressDialog, EscapeWhileDiallingActsAsHangup)
{
    dialog.showProgress(report(DialStage::Dialling));
    showActive(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Escape has to reach the cancel callback; closing the window alone would leave the dial
    // running.
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace kvt::test
