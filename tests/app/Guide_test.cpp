// The technician's guide inside the program: from the Help menu at its beginning, and with F1 at
// the section of the window that has the focus.
#include "MainFormFixture.h"

#include "app/TGuideForm.h"
#include "shell/GuideSections.h"

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>

namespace kvt::test {
namespace {

class Guide : public MainFormFixture {
protected:
    // What the guide shows once `open` has opened it; it is closed again.
    static std::string headingShownBy(const std::function<void()>& open)
    {
        std::string shown = "no guide opened";
        QTimer::singleShot(0, [&shown] {
            auto* guide = qobject_cast<app::TGuideForm*>(QApplication::activeModalWidget());
            if (guide == nullptr)
                return;
            EXPECT_FALSE(guide->findChild<QTextBrowser*>("GuideText")->document()->isEmpty());
            shown = guide->shownHeading();
            guide->reject();
        });
        open();
        return shown;
    }
};

TEST_F(Guide, TheGuideIsBuiltBesideTheProgram)
{
    EXPECT_TRUE(std::filesystem::exists(app::TGuideForm::guideFile())) << app::TGuideForm::guideFile();
    EXPECT_TRUE(std::filesystem::exists(app::TGuideForm::guideFile().parent_path() / "images" / "history.png"));
}

TEST_F(Guide, HelpOpensItAtItsBeginningAndF1AtTheWindowsSection)
{
    start();
    logIn();
    EXPECT_EQ(headingShownBy([this] { trigger("GuideItem"); }), std::string(kGuideTitle));
    EXPECT_EQ(headingShownBy([this] { QTest::keyClick(widget<QLineEdit>("Location"), Qt::Key_F1); }),
              "The main window");

    // F1 in a window opened from the main one: the site history's section.
    std::string fromHistory;
    QTimer::singleShot(0, [&fromHistory] {
        QWidget* history = QApplication::activeModalWidget();
        ASSERT_NE(history, nullptr);
        fromHistory = headingShownBy([history] { QTest::keyClick(history, Qt::Key_F1); });
        history->close();
    });
    trigger("HistoryItem");
    EXPECT_EQ(fromHistory, "The site history");
}

} // namespace
} // namespace kvt::test
