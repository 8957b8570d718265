#include "image/Panel06.h"

#include "util/Crc16.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

class Panel06Test : public ::testing::Test {
protected:
    Panel06Test() { panel.SetAllDefaults(true); }

    std::vector<uint8_t> bytes(size_t offset, size_t count)
    {
        return std::vector<uint8_t>(image.working().begin() + offset, image.working().begin() + offset + count);
    }

    PanelDefinition panel;
    BlockChecks checks{};
    Panel06 image{panel, checks};
};

TEST_F(Panel06Test, BlockTableCoversTheImage)
{
    const size_t offsets[] = {0, 353, 936, 1395, 1707};
    const size_t lengths[] = {353, 583, 459, 312, 90};
    for (size_t b = 0; b < 5; ++b) {
        EXPECT_EQ(image.blocks()[b].working.data(), image.working().data() + offsets[b]);
        EXPECT_EQ(image.blocks()[b].reference.data(), image.reference().data() + offsets[b]);
        EXPECT_EQ(image.blocks()[b].changeMask.data(), image.changeMask().data() + offsets[b]);
        EXPECT_EQ(image.blocks()[b].working.size(), lengths[b]);
    }
}

TEST_F(Panel06Test, EncodeComputesBlockChecks)
{
    image.Encode();
    const size_t offsets[] = {0, 353, 936, 1395, 1707};
    const size_t lengths[] = {353, 583, 459, 312, 90};
    for (size_t b = 0; b < 5; ++b)
        EXPECT_EQ(checks[b], Crc16Block(std::span<const uint8_t>(image.working().data() + offsets[b], lengths[b])));
}

TEST_F(Panel06Test, FactorySiteBytes)
{
    image.Encode();
    // Zones 1 and 2 have a 20 s entry delay, the others none.
    EXPECT_EQ(bytes(0, 6), (std::vector<uint8_t>{20, 0, 20, 0, 0, 0}));
    // Area A exit delay 60 s is held as 600.
    EXPECT_EQ(bytes(32, 2), (std::vector<uint8_t>{0x58, 0x02}));
    // Output 1 reset time 600 s as 6000; output 5 none.
    EXPECT_EQ(bytes(38, 2), (std::vector<uint8_t>{0x70, 0x17}));
    EXPECT_EQ(bytes(46, 2), (std::vector<uint8_t>{0, 0}));
    // Zones 9 to 16 have no source; zones 1 to 8 are N/C, so neither N/O nor radio bits.
    EXPECT_EQ(image.working()[261], 0);
    EXPECT_EQ(image.working()[271 + 2], 0);
    // All zones in area A: area bit 0 set for every zone of both groups.
    EXPECT_EQ(image.working()[271], 0xFF);
    EXPECT_EQ(image.working()[292], 0xFF);
    // Zones 1 to 4 active in stay mode.
    EXPECT_EQ(image.working()[271 + 4], 0x0F);
    // User 1's code 739, then end markers; installer code 418526.
    EXPECT_EQ(bytes(936, 9), (std::vector<uint8_t>{7, 3, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
    EXPECT_EQ(bytes(936 + 50 * 9, 6), (std::vector<uint8_t>{4, 1, 8, 5, 2, 6}));
    // User 10's 4+2 codes 0x40 and 0x50.
    EXPECT_EQ(image.working()[796 + 9], 0x40);
    EXPECT_EQ(image.working()[846 + 9], 0x50);
    // Zone 9's activation code is none.
    EXPECT_EQ(image.working()[732 + 8], 0xFF);
    // Scenario 1's instructions "17".
    EXPECT_EQ(bytes(647, 3), (std::vector<uint8_t>{1, 7, 0xFF}));
    // Dialler test at 23:00 is 1380 minutes; dialler disabled with fax defeat and auto detect.
    EXPECT_EQ(bytes(641, 2), (std::vector<uint8_t>{0x64, 0x05}));
    EXPECT_EQ(image.working()[543], 0x42);
    // Radio codes default to five 0xFF.
    EXPECT_EQ(bytes(1395, 7), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST_F(Panel06Test, ZoneSourcesAndAreas)
{
    namespace Z = ZoneRecord;
    struct Case {
        size_t zone;
        uint8_t source;
        uint8_t vibration;
        uint8_t area;
        uint8_t readSource;
        uint8_t readArea;
    };
    const Case cases[] = {
        {0, Z::kSourceUnused, 0, 0, Z::kSourceNC, 0}, // zones 1 to 8 cannot be unused
        {1, Z::kSourceNO, 0, 1, Z::kSourceNO, 1},
        {2, Z::kSourceRadio, 0, 2, Z::kSourceRadio, 2},
        {3, Z::kSourceVib, 5, 0, Z::kSourceVib, 0},
        {4, Z::kSourceVib, 0, 0, Z::kSourceNC, 0}, // vibration 0 is no vibration sensor
        {8, Z::kSourceVib, 3, 1, Z::kSourceNC, 1}, // zones 9 to 16 have no vibration input
        {9, Z::kSourceUnused, 0, 2, Z::kSourceUnused, 2},
        {10, Z::kSourceRadio, 0, 0, Z::kSourceRadio, 0},
    };
    for (const Case& c : cases) {
        Record r = panel.zones.record(c.zone);
        r.setNumber(Z::Source, c.source);
        r.setNumber(Z::VibrationSetting, c.vibration);
        r.setNumber(Z::Area, c.area);
    }
    image.Encode();
    // A zone 9 to 16 with source "Vib" encodes only its has-source bit.
    EXPECT_EQ(image.working()[261] & 0x01, 0x01);
    EXPECT_EQ(image.working()[292 + 3] & 0x01, 0);
    EXPECT_EQ(image.working()[263 + 3], 5);
    image.Decode();
    for (const Case& c : cases) {
        ConstRecord r = panel.zones.record(c.zone);
        EXPECT_EQ(r.number(Z::Source), c.readSource) << "zone " << c.zone + 1;
        EXPECT_EQ(r.number(Z::Area), c.readArea) << "zone " << c.zone + 1;
    }
}

TEST_F(Panel06Test, DecodeConversions)
{
    auto& w = image.working();
    // Time zone 1 from 07:00 to 17:00 on Monday, inverted.
    w[313] = 0x82;
    w[314] = 420 & 0xFF;
    w[315] = 420 >> 8;
    w[316] = 1020 & 0xFF;
    w[317] = 1020 >> 8;
    // Area A exit delay held as 25: truncated to 2 s.
    w[32] = 25;
    w[33] = 0;
    // Zone 1's PA byte 251 means no message; zone 2's 107 is message 7, mode 2.
    w[1773] = 251;
    w[1774] = 107;
    image.Decode();

    ConstRecord tz = panel.timeZones.record(0);
    EXPECT_EQ(tz.number(TimeZoneRecord::StartTime), 7u * 3600);
    EXPECT_EQ(tz.number(TimeZoneRecord::EndTime), 17u * 3600 + 59);
    EXPECT_TRUE(tz.flag(TimeZoneRecord::Monday));
    EXPECT_TRUE(tz.flag(TimeZoneRecord::Inverted));
    EXPECT_FALSE(tz.flag(TimeZoneRecord::Sunday));
    EXPECT_EQ(panel.areas.record(0).number(AreaRecord::ExitDelay), 2u);
    EXPECT_EQ(panel.zones.record(0).pa(ZoneRecord::PaMessage), PaMessage{});
    EXPECT_EQ(panel.zones.record(1).pa(ZoneRecord::PaMessage), (PaMessage{7, 2}));
}

TEST_F(Panel06Test, DiallerModeByte)
{
    namespace D = DialRecord;
    struct Case {
        uint8_t mode;
        uint8_t protocol;
        uint8_t byte;
        uint8_t readMode;
    };
    // Fax defeat (bit 1) is on by default.
    const Case cases[] = {{0, 0, 0x02, 0}, {1, 0, 0x03, 1}, {2, 1, 0x8B, 2},
                          {3, 2, 0x53, 3}, {4, 0, 0x23, 4}, {9, 0, 0x03, 1}};
    for (const Case& c : cases) {
        Record r = panel.dialler.record(0);
        r.setNumber(D::Mode, c.mode);
        r.setNumber(D::ModemProtocol, c.protocol);
        image.Encode();
        EXPECT_EQ(image.working()[543], c.byte) << int(c.mode);
        image.Decode();
        EXPECT_EQ(r.number(D::Mode), c.readMode);
        EXPECT_EQ(r.number(D::ModemProtocol), c.protocol);
    }
}

TEST_F(Panel06Test, DiallerFourTwoOrder)
{
    namespace D = DialRecord;
    Record r = panel.dialler.record(0);
    // Code k + 1 at record offset 77 + k, so the image order shows which code went where.
    for (uint8_t k = 0; k < 17; ++k)
        r.setElement(D::FourTwoCodes, k, static_cast<uint8_t>(0x11 + k < 0x1A ? 0x11 + k : 0x21 + k - 9));
    image.Encode();
    const uint8_t expected[] = {0x11, 0x12, 0x13, 0x14, 0x15, 0x17, 0x18, 0x19, 0x21,
                                0x23, 0x26, 0x24, 0x27, 0x25, 0x28, 0x22, 0x16};
    EXPECT_EQ(bytes(715, 17), std::vector<uint8_t>(std::begin(expected), std::end(expected)));
}

TEST_F(Panel06Test, UserCodesWithNonDigits)
{
    panel.users.record(1).setText(UserRecord::Code, "12a4");
    panel.numbers.record(0).setText(NumberRecord::Number, "12a4");
    image.Encode();
    EXPECT_EQ(bytes(936 + 9, 6), (std::vector<uint8_t>{1, 2, 0xFF, 4, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(375, 4), (std::vector<uint8_t>{1, 2, 4, 0xFF}));
}

TEST_F(Panel06Test, InstallerSlotCarriesFlagsButDecodesOnlyTheCode)
{
    namespace U = UserRecord;
    Record installer = panel.users.record(50);
    installer.setFlag(U::CanArm, true);
    installer.setNumber(U::TimeZoneMask, 0x81);
    image.Encode();
    EXPECT_EQ(image.working()[936 + 50 * 9 + 6], 0x08);
    EXPECT_EQ(image.working()[936 + 50 * 9 + 8], 0x81);

    installer.setFlag(U::CanArm, false);
    installer.setNumber(U::TimeZoneMask, 0);
    installer.setText(U::Code, "");
    image.Decode();
    EXPECT_EQ(installer.text(U::Code), "418526");
    EXPECT_FALSE(installer.flag(U::CanArm));
    EXPECT_EQ(installer.number(U::TimeZoneMask), 0u);
}

TEST_F(Panel06Test, EncodeIsStableAcrossDecode)
{
    image.Encode();
    const ImageBytes first = image.working();
    const BlockChecks firstChecks = checks;
    image.Decode();
    image.Encode();
    EXPECT_EQ(image.working(), first);
    EXPECT_EQ(checks, firstChecks);
}

TEST_F(Panel06Test, EncodeLeavesReferenceAndMaskAlone)
{
    image.reference().fill(0x5A);
    image.changeMask().fill(0xFF);
    image.Encode();
    image.Decode();
    EXPECT_EQ(image.reference()[100], 0x5A);
    EXPECT_EQ(image.changeMask()[1796], 0xFF);
}

} // namespace
} // namespace kvt
