// Every window of the editors used without a mouse: Tab reaches every enabled control of the shown
// page, in the order of the layout (top to bottom, left to right, the buttons last), and Enter and
// Escape do what the windows' default and cancel buttons do.
#include "WindowFixture.h"

#include "editors/ui/TDialForm.h"
#include "editors/ui/TIntermed.h"
#include "editors/ui/TKbdsConf.h"
#include "editors/ui/TMiscForm.h"
#include "editors/ui/TMsgs_Form.h"
#include "editors/ui/TNumbForm.h"
#include "editors/ui/TOutsConfig.h"
#include "editors/ui/TPartnForm.h"
#include "editors/ui/TRadioForm.h"
#include "editors/ui/TTZConfig.h"
#include "editors/ui/TTimesForm.h"
#include "editors/ui/TUserConfig.h"
#include "editors/ui/TZoneForm.h"

#include <QStackedWidget>
#include <QTabWidget>

#include <set>
#include <sstream>

namespace kvt::test {
namespace {

// What Tab stops at: a radio group counts as one stop, whichever of its buttons has the focus.
QWidget* stopOf(QWidget* w)
{
    if (auto* group = qobject_cast<ui::RadioGroup*>(w->parentWidget()))
        return group;
    return w;
}

bool takesTab(const QWidget* w)
{
    // A notebook passes its focus on to its tab bar, which is the stop.
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           w->focusProxy() == nullptr;
}

QRect placeOf(QWidget& window, QWidget* w) { return {w->mapTo(&window, QPoint(0, 0)), w->size()}; }

// Reading order: `b` may follow `a` when it starts a row below, a column to the right, or lies
// neither above nor to the left of it. A small slack absorbs the alignment of labels and fields.
bool follows(const QRect& a, const QRect& b)
{
    constexpr int kSlack = 2;
    return b.top() > a.bottom() - kSlack || b.left() > a.right() - kSlack ||
           (b.top() >= a.top() - kSlack && b.left() >= a.left() - kSlack);
}

std::string describe(const QWidget* w)
{
    std::ostringstream out;
    out << w->metaObject()->className() << " '" << w->objectName().toStdString() << "'";
    return out.str();
}

// The tab stops of the shown page, and the stops Tab visits from `start` until it comes back.
struct Walk {
    std::set<QWidget*> stops;
    std::vector<QWidget*> visited;
    bool closed = false;
};

Walk walkTabs(QWidget& window)
{
    Walk walk;
    std::vector<QWidget*> candidates;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (takesTab(w)) {
            walk.stops.insert(stopOf(w));
            candidates.push_back(w);
        }
    if (candidates.empty())
        return walk;
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || !takesTab(start))
        start = candidates.front();
    start->setFocus(Qt::TabFocusReason);
    walk.visited.push_back(stopOf(start));
    const size_t limit = 2 * candidates.size() + 4;
    for (size_t i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr)
            return walk;
        if (stopOf(now) == walk.visited.front()) {
            walk.closed = true;
            return walk;
        }
        walk.visited.push_back(stopOf(now));
    }
    return walk;
}

// Makes `page` of `tabs` the shown one, switching the notebooks around it to it as well.
void showPage(QTabWidget& tabs, int page)
{
    for (QWidget* w = &tabs; w->parentWidget() != nullptr; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr)
            if (auto* outer = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                outer->setCurrentWidget(w);
    tabs.setCurrentIndex(page);
}

void expectTabOrder(QWidget& window, const char* lastStop, const std::string& where)
{
    SCOPED_TRACE(where);
    const Walk walk = walkTabs(window);
    ASSERT_TRUE(walk.closed) << "Tab never came back to where it started";
    const std::set<QWidget*> reached(walk.visited.begin(), walk.visited.end());
    for (QWidget* stop : walk.stops)
        EXPECT_TRUE(reached.contains(stop)) << describe(stop) << " is never reached by Tab";

    // Exactly one step of the cycle goes back up: from the last button to the first control.
    const size_t n = walk.visited.size();
    std::vector<std::pair<QWidget*, QWidget*>> backwards;
    for (size_t i = 0; i < n; ++i) {
        QWidget* a = walk.visited[i];
        QWidget* b = walk.visited[(i + 1) % n];
        if (!follows(placeOf(window, a), placeOf(window, b)))
            backwards.emplace_back(a, b);
    }
    std::string steps;
    for (const auto& [a, b] : backwards)
        steps += describe(a) + " -> " + describe(b) + "; ";
    ASSERT_EQ(backwards.size(), 1u) << steps;
    EXPECT_EQ(backwards.front().first->objectName().toStdString(), lastStop) << steps;
}

class KeyboardOnly : public WindowFixture {
protected:
    using Opener = std::function<std::unique_ptr<QDialog>()>;
    struct Window {
        const char* name;
        Opener open;
        const char* lastStop; // the button Tab leaves the window's last row from
        bool enterAccepts;    // a default button that Enter presses
    };

    template <typename W>
    Opener opener()
    {
        return [this] { return std::make_unique<W>(context(), nullptr); };
    }
    template <typename W>
    Opener openerWithPicker()
    {
        return [this] { return std::make_unique<W>(context(), picker(), nullptr); };
    }
};

TEST_F(KeyboardOnly, TabReachesEveryControlInLayoutOrderAndEnterAndEscapeActAsTheButtons)
{
    const Window kWindows[] = {
        {"hub", [this] { return std::make_unique<ui::TIntermed>(dataModule, panel, login, nullptr, nullptr); },
         "DoneBtn", true},
        {"picker", [this] { return std::make_unique<ui::TTimeZones>(context(), nullptr); }, "CancelBtn", true},
        {"users", openerWithPicker<ui::TUserConfig>(), "CancelBtn", false},
        {"zones", opener<ui::TZoneForm>(), "CancelBtn", false},
        {"areas", openerWithPicker<ui::TPartnForm>(), "CancelBtn", false},
        {"outputs", openerWithPicker<ui::TOutsConfig>(), "CancelBtn", false},
        {"keypads", opener<ui::TKbdsConf>(), "CancelBtn", false},
        {"time zones", opener<ui::TTZConfig>(), "CancelBtn", false},
        {"radios", opener<ui::TRadioForm>(), "CancelBtn", false},
        {"pendants", opener<ui::TPendForm>(), "CancelBtn", false},
        {"numbers", opener<ui::TNumbForm>(), "CancelBtn", false},
        {"scenes", opener<ui::TScenForm>(), "CancelBtn", false},
        {"messages", opener<ui::TMsgs_Form>(), "CancelBtn", false},
        {"dialler", opener<ui::TDialForm>(), "CancelBtn", false},
        {"misc", [this] { return std::make_unique<ui::TMiscForm>(context(), nullptr, nullptr); }, "CancelBtn", false},
        {"times", opener<ui::TTimesForm>(), "CancelBtn", false},
    };
    for (const Window& spec : kWindows) {
        SCOPED_TRACE(spec.name);
        std::unique_ptr<QDialog> window = spec.open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        const auto notebooks = window->findChildren<QTabWidget*>();
        if (notebooks.isEmpty())
            expectTabOrder(*window, spec.lastStop, "the window");
        for (QTabWidget* tabs : notebooks)
            for (int page = 0; page < tabs->count(); ++page) {
                showPage(*tabs, page);
                expectTabOrder(*window, spec.lastStop,
                               tabs->objectName().toStdString() + " page " + std::to_string(page + 1));
            }

        // Enter in the first control presses only a default button; Escape is Cancel.
        for (QTabWidget* tabs : notebooks)
            tabs->setCurrentIndex(0);
        QWidget* first = window->focusWidget();
        ASSERT_NE(first, nullptr);
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_EQ(window->isVisible(), !spec.enterAccepts);
        if (spec.enterAccepts) {
            EXPECT_EQ(window->result(), QDialog::Accepted);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
    }
}

} // namespace
} // namespace kvt::test
