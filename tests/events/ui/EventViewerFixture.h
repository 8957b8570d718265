#pragma once
// The event viewer over a buffer of the test's own, a data module on a scratch folder, and
// buffers written out byte by byte as the panel keeps them.

#include "events/ui/TEvForm.h"
#include "ui/MessageBoxes.h"
#include "ui/TDMod.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvt::test {

inline OperatorRights rightsWith(const std::vector<Right>& granted)
{
    std::array<uint8_t, OperatorRights::kFlagCount> flags{};
    for (Right right : granted)
        flags[indexOf(right)] = 1;
    return OperatorRights(flags);
}

inline OperatorRights everyRight()
{
    std::array<uint8_t, OperatorRights::kFlagCount> flags;
    flags.fill(1);
    return OperatorRights(flags);
}

// One ring slot, as its seven bytes.
inline void putSlot(EventBuffer& buffer, size_t slot, std::array<uint8_t, 7> record)
{
    std::copy(record.begin(), record.end(), buffer.begin() + static_cast<long>(eventbuf::slotOffset(slot)));
}

// Time 0x8E8D: minutes 1140 and 13 half-seconds (19:00:26). Date 0x139F: 31 December 09;
// 0xBF9F: 31 December 95.
inline constexpr std::array<uint8_t, 7> kArmedByUser7 = {23, 2, 7, 0x8D, 0x8E, 0x9F, 0x13};
inline constexpr std::array<uint8_t, 7> kCodeChanged = {96, 3, 1, 0x8D, 0x8E, 0x9F, 0xBF};
inline constexpr std::array<uint8_t, 7> kZone5Activated = {1, 1, 5, 0x00, 0x10, 0x9F, 0x13};

class EventViewerTest : public ::testing::Test {
protected:
    EventViewerTest() { ui::MessageBoxes::clearShown(); }

    // Three events, the newest (ring position 3 writes next) first: zone 5, area B armed by user
    // 7, user code 3 changed.
    void fillKnownBuffer()
    {
        putSlot(buffer, 0, kCodeChanged);
        putSlot(buffer, 1, kArmedByUser7);
        putSlot(buffer, 2, kZone5Activated);
        buffer[eventbuf::kRingPositionOffset] = 3;
    }

    std::unique_ptr<ui::TEvForm> viewer(PanelProtocol* protocol = nullptr, OperatorRights rights = everyRight())
    {
        return std::make_unique<ui::TEvForm>(dataModule, protocol,
                                             ui::EventViewerData{buffer, location, fromFile, eventsFolder}, rights);
    }

    template <class Widget = QWidget>
    static Widget& child(const QWidget& window, const char* name)
    {
        auto* found = window.findChild<Widget*>(QString::fromUtf8(name));
        if (found == nullptr)
            throw std::runtime_error(std::string("no widget named ") + name);
        return *found;
    }
    static void click(const QWidget& window, const char* name)
    {
        QTest::mouseClick(&child<QAbstractButton>(window, name), Qt::LeftButton);
    }
    static bool enabled(const QWidget& window, const char* name) { return child(window, name).isEnabled(); }

    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }

    QTemporaryDir dir;
    ui::TDMod dataModule{folder(), folder() / "shipped", VersionInformation{}};
    EventBuffer buffer{};
    std::string location;
    std::optional<std::string> fromFile;
    RememberedFolder eventsFolder = RememberedFolder::eventsFolder();
};

} // namespace kvt::test
