// The meter, the pressed speed button and the panel's version text reach the observer once per change.

#include "protocol/PanelIndicators.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kvt {
namespace {

class Reports : public ProtocolObserver {
public:
    void meterChanged(int percent) override { meters.push_back(percent); }
    void speedButtonChanged(SpeedButton pressed) override { buttons.push_back(pressed); }
    void panelVersionChanged(const std::optional<std::string>& text) override { versions.push_back(text); }

    std::vector<int> meters;
    std::vector<SpeedButton> buttons;
    std::vector<std::optional<std::string>> versions;
};

TEST(PanelIndicators, ReportEachChangeOnceAndNothingElse)
{
    Reports reports;
    PanelIndicators indicators;
    indicators.setObserver(&reports);

    // A value set again (as each tick of a transfer does) is not reported again; the start
    // values (0, no button, no text) are not changes either.
    for (int percent : {0, 3, 3, 50, 50, 100, 0, 0})
        indicators.setMeter(percent);
    for (SpeedButton b : {SpeedButton::None, SpeedButton::FromPanel, SpeedButton::FromPanel, SpeedButton::ToPanel,
                          SpeedButton::None, SpeedButton::None})
        indicators.press(b);
    for (const std::optional<std::string>& text :
         {std::optional<std::string>{}, std::optional<std::string>{"Panel Version 6.20"},
          std::optional<std::string>{"Panel Version 6.20"}, std::optional<std::string>{""},
          std::optional<std::string>{}})
        indicators.setVersionText(text);

    EXPECT_EQ(reports.meters, (std::vector<int>{3, 50, 100, 0}));
    EXPECT_EQ(reports.buttons,
              (std::vector<SpeedButton>{SpeedButton::FromPanel, SpeedButton::ToPanel, SpeedButton::None}));
    // An empty text is shown, which differs from no text (the label hidden).
    EXPECT_EQ(reports.versions, (std::vector<std::optional<std::string>>{"Panel Version 6.20", "", std::nullopt}));
}

TEST(PanelIndicators, HoldTheLastValueWithoutAnObserver)
{
    PanelIndicators indicators;
    indicators.setMeter(42);
    indicators.press(SpeedButton::SynchClock);
    indicators.setVersionText("Panel Version 1.00");
    EXPECT_EQ(indicators.meter(), 42);
    EXPECT_EQ(indicators.pressedButton(), SpeedButton::SynchClock);
    EXPECT_EQ(indicators.versionText(), "Panel Version 1.00");

    // An observer set later hears only what changes from then on.
    Reports reports;
    indicators.setObserver(&reports);
    indicators.setMeter(42);
    indicators.press(SpeedButton::SynchClock);
    EXPECT_TRUE(reports.meters.empty());
    EXPECT_TRUE(reports.buttons.empty());
}

TEST(PanelIndicators, TheButtonPressedForEachOperation)
{
    struct Case {
        char letter;
        std::vector<int> rights;
        SpeedButton pressed;
    };
    const Case cases[] = {
        {'E', {2}, SpeedButton::FromPanel}, {'E', {1, 9}, SpeedButton::None},       {'e', {1}, SpeedButton::ToPanel},
        {'e', {2, 9}, SpeedButton::None},   {'F', {9}, SpeedButton::Obtain},        {'F', {1, 2}, SpeedButton::None},
        {'r', {}, SpeedButton::SynchClock}, {'M', {1, 2, 3, 9}, SpeedButton::None}, {'s', {1, 2, 9}, SpeedButton::None},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, OperatorRights::kFlagCount> flags{};
        for (int n : c.rights)
            flags[static_cast<size_t>(n)] = 1;
        EXPECT_EQ(speedButtonFor(c.letter, OperatorRights(flags)), c.pressed) << c.letter;
    }
}

} // namespace
} // namespace kvt
