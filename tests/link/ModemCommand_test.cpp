/*
 * Checks both directions of the modem's text traffic. Command texts become steps, each with the
 * bytes to send and the ticks to wait after them, and dialCommand fits a phone number between a
 * prefix and a suffix. Lines from the modem are matched against the answer texts in ModemInfo.
 */
#include "link/ModemCommand.h"
#include "link/ModemResponse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvt;

namespace {

TEST(ModemCommand, CaretLettersAndPauses)
{
    struct Case {
        const char* text;
        ModemCommand steps;
    };
    // Each ~ adds 9 ticks to the step before it, so three give 27; a leading one needs a step with
    // empty text. A caret that forms no control code, as in 5^1 or at the end, stays as it is.
    const Case cases[] = {
        {"ATZ^M", {{"ATZ\r", 0}}},
        {"+++~~~ATH0^M", {{"+++", 27}, {"ATH0\r", 0}}},
        {"~ATZ", {{"", 9}, {"ATZ", 0}}},
        {"AT~^M~", {{"AT", 9}, {"\r", 9}}},
        {"^m^j", {{"\r\n", 0}}},
        {"^[", {{"\x1b", 0}}},
        {"5^1", {{"5^1", 0}}},
        {"AT^", {{"AT^", 0}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseModemCommand(c.text), c.steps) << c.text;
}

TEST(ModemCommand, DialCommandTakesTheNumberLiterally)
{
    EXPECT_EQ(dialCommand("ATDT", "0123 456", "^M"), (ModemCommand{{"ATDT0123 456\r", 0}}));
    // Caret and tilde in the number are sent as they stand, but real CR and LF are dropped, since
    // a CR would end the command early.
    EXPECT_EQ(dialCommand("ATDT", "1^M~2\r\n3", "^M"), (ModemCommand{{"ATDT1^M~23\r", 0}}));
    // The suffix's pause falls after the number, before the CR.
    EXPECT_EQ(dialCommand("~ATDP", "9,55", "~^M"), (ModemCommand{{"", 9}, {"ATDP9,55", 9}, {"\r", 0}}));
}

TEST(ModemResponse, LinesMatchTheRecordsAnswers)
{
    const ModemInfo info = defaultModemInfo();
    struct Case {
        const char* line;
        ModemResponse expected;
    };
    // Case and outer blanks are ignored. More text may follow an answer only after a break, so
    // CONNECT 300 matches and OKAY does not.
    const Case cases[] = {
        {"OK", ModemResponse::Ok},
        {"  ok ", ModemResponse::Ok},
        {"CONNECT", ModemResponse::Connect},
        {"CONNECT 300", ModemResponse::Connect},
        {"CONNECT 1200/ARQ", ModemResponse::Connect},
        {"BUSY", ModemResponse::Busy},
        {"VOICE", ModemResponse::Voice},
        {"NO CARRIER", ModemResponse::NoCarrier},
        {"NO DIALTONE", ModemResponse::NoDialTone},
        {"ERROR", ModemResponse::Error},
        {"RING", ModemResponse::Ring},
        {"OKAY", ModemResponse::None},
        {"ATZ", ModemResponse::None},
        {"NO", ModemResponse::None},
        {"", ModemResponse::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchModemResponse(c.line, info), c.expected) << c.line;
}

TEST(ModemResponse, NumericAnswersAndBlankedStrings)
{
    ModemInfo info = defaultModemInfo();
    info.okMsg = "0";
    info.connectMsg = "1";
    // An empty answer text matches nothing, which turns that answer off.
    info.errorMsg = "";
    EXPECT_EQ(matchModemResponse("0", info), ModemResponse::Ok);
    EXPECT_EQ(matchModemResponse("1", info), ModemResponse::Connect);
    EXPECT_EQ(matchModemResponse("10", info), ModemResponse::None);
    EXPECT_EQ(matchModemResponse("ERROR", info), ModemResponse::None);
}

} // namespace
