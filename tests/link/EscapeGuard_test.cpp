#include "link/EscapeGuard.h"

#include <gtest/gtest.h>

#include <string>

using namespace kvt;

namespace {

TEST(EscapeGuard, TheConfigurationStringSetsS12)
{
    struct Case {
        const char* config;
        int32_t milliseconds;
    };
    const Case cases[] = {
        {"ATS10=200^M", 1000}, // not set: the modem's default of 50
        {"", 1000},
        {"ATS12=100^M", 2000},
        {"ats10=200s12=25^M", 500}, // letters in either case, after other settings
        {"ATS12=40S12=75^M", 1500}, // the last one counts
        {"ATS12=0^M", 0},
        {"ATS12=256^M", 1000}, // refused by the modem: the guard stays
        {"ATS12=^M", 1000},
        {"ATS112=30^M", 1000}, // another register
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeGuardMilliseconds(c.config), c.milliseconds) << c.config;
}

TEST(EscapeGuard, TicksCoverTheGuardWhereverTheCountStarts)
{
    EXPECT_EQ(escapeGuardTicks(1000), 21); // 19 ticks are 1045 ms, one more for each uncertainty
    EXPECT_EQ(escapeGuardTicks(2000), 39);
    EXPECT_EQ(escapeGuardTicks(0), 0);
    EXPECT_EQ(lineTicks(9, 300), 6); // 300 ms
    EXPECT_EQ(lineTicks(1, 300), 1);
    EXPECT_EQ(lineTicks(9, 0), 0);
}

TEST(EscapeGuard, SilenceGoesBeforeTheEscapeAndAfterIt)
{
    const ModemCommand hangup = parseModemCommand("+++~~~ATH0^M");
    const ModemCommand waited = guardEscape(hangup, 21, 5, 300);
    ASSERT_EQ(waited.size(), 3u);
    EXPECT_EQ(waited[0], (ModemCommandStep{"", 16}));
    EXPECT_EQ(waited[1], (ModemCommandStep{"+++", 27})); // the string's own pause is long enough
    EXPECT_EQ(waited[2], (ModemCommandStep{"ATH0\r", 0}));

    EXPECT_EQ(guardEscape(hangup, 21, 21, 300), hangup); // silent long enough already
    const ModemCommand longGuard = guardEscape(hangup, 39, 100, 300);
    EXPECT_EQ(longGuard[0], (ModemCommandStep{"+++", 41})); // the guard and the escape's 100 ms
    // A string without a pause after its first bytes is left as its author wrote it.
    const ModemCommand plain = parseModemCommand("ATH0^M");
    EXPECT_EQ(guardEscape(plain, 21, 21, 300), plain);
}

} // namespace
